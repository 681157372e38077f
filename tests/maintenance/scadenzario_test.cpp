// The schedule window: the year panel, opening a year, the imminent check with its
// notice, "OK" and sound at every showing, and closing.
#include <QCalendarWidget>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>

#include "maintenance/schedule_support.h"
#include "support/calendar_pages.h"

using platform::MsgKind;

namespace {

class Scadenzario : public ScheduleTest {
 protected:
  // The notice counts as shown only when imgPresenti is visible and imgAssenti is hidden, and
  // quiet() asks for the reverse. If both images are visible, or neither is, both checks fail.
  // isVisibleTo(w) judges visibility relative to the window, not the screen.
  bool announced() const { return w->imgPresenti->isVisibleTo(w) && !w->imgAssenti->isVisibleTo(w); }
  bool quiet() const { return !w->imgPresenti->isVisibleTo(w) && w->imgAssenti->isVisibleTo(w); }
  // Closing first makes every showing a fresh one. Each pass of a table test therefore reads the
  // schedule file again instead of keeping the last pass's notice.
  void reshow() {
    w->closeForm();
    showActive();
  }
};

TEST_F(Scadenzario, ShowingStartsOnTheYearPanelWithTheCurrentYear) {
  showActive();
  EXPECT_EQ(w->windowTitle(), " Velmora 4.0 - Scadenzario Manutenzioni");
  EXPECT_TRUE(w->panAvvio->isVisible());
  EXPECT_FALSE(w->panContainer->isVisible());
  // The year box and the calendar's selected day both come from the current date the fixture sets
  // up. Focus goes to the year box so a year can be typed at once.
  EXPECT_EQ(w->txtAnno->text(), "2024");
  EXPECT_EQ(QApplication::focusWidget(), w->txtAnno);
  EXPECT_EQ(w->calAppuntamenti->selectedDate(), QDate(2024, 3, 10));
  // Until a year is opened, lblFile keeps its placeholder text.
  EXPECT_EQ(w->lblFile->text(), "FilePath");
}

TEST_F(Scadenzario, TheCalendarOffersYears1601To9999AndTypingMovesNoDay) {
  showActive();
  QCalendarWidget* cal = w->calAppuntamenti;
  EXPECT_EQ(cal->minimumDate(), QDate(1601, 1, 1));
  EXPECT_EQ(cal->maximumDate(), QDate(9999, 12, 31));
  EXPECT_TRUE(cal->isGridVisible());
  cal->setFocus();
  QWidget* keys = QApplication::focusWidget();
  ASSERT_TRUE(cal->isAncestorOf(keys));
  // Typing digits and slashes into the calendar's focused child leaves the chosen day alone.
  QTest::keyClicks(keys, "12/12/2026");
  EXPECT_EQ(w->appointmentDate(), QDate(2024, 3, 10));
  // Page Down moves the selection one month, from day 10 of month 3 to day 10 of month 4 of the
  // same year.
  pressKey(keys, Qt::Key_PageDown);
  EXPECT_EQ(w->appointmentDate(), QDate(2024, 4, 10));
  // A date below the minimum is clamped, so appointmentDate reports the calendar's minimum date.
  cal->setSelectedDate(QDate(-4714, 11, 25));
  EXPECT_EQ(w->appointmentDate(), QDate(1601, 1, 1));
}

// Here paging leaves the day chosen where it was: the grids keep reading that day.
TEST_F(Scadenzario, PagingTheCalendarKeepsItsDay) {
  showActive();
  QCalendarWidget* cal = w->calAppuntamenti;
  struct Case {
    PageTurn turn;
    int value;
    int year, month;  // the page shown after
  } cases[] = {
      {PageTurn::NextArrow, 0, 2024, 4},
      {PageTurn::PreviousArrow, 0, 2024, 3},
      {PageTurn::PreviousArrow, 0, 2024, 2},
      {PageTurn::MonthMenu, 11, 2024, 11},
      {PageTurn::YearBox, 2030, 2030, 11},
  };
  // The cases run in order, and each turn starts from the page the previous one left. Next arrow
  // goes from month 3 to 4, two previous arrows go back to 2, the month menu picks 11, and the
  // year box then moves to 2030 while month 11 stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(pageTurnName(c.turn));
    turnPage(cal, c.turn, c.value);
    EXPECT_EQ(cal->yearShown(), c.year);
    EXPECT_EQ(cal->monthShown(), c.month);
    EXPECT_EQ(w->appointmentDate(), QDate(2024, 3, 10));
  }
}

TEST_F(Scadenzario, ApriOpensTheYearOnANewCardWithoutOpeningItsFile) {
  showActive();
  w->txtAnno->setText("2023");
  w->btnApriClick();
  // Opening builds the path as the typed year plus ".sca" inside the fixture directory.
  EXPECT_EQ(w->lblFile->text(), QDir(dir.path()).filePath("2023.sca"));
  EXPECT_EQ(w->lblAnno->text(), "2023");
  EXPECT_EQ(w->windowTitle(), " Velmora 4.0 - Scadenzario Manutenzioni anno 2023");
  EXPECT_FALSE(w->panAvvio->isVisible());
  EXPECT_TRUE(w->panContainer->isVisible());
  EXPECT_EQ(w->txtOreApp->currentText(), "00");
  EXPECT_EQ(w->txtMinutiApp->currentText(), "00");
  EXPECT_EQ(w->txtCosto->text(), "0,00");
  EXPECT_EQ(w->lblPosizione->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), w->txtGiorno);
  // Opening only records the path: no file is created.
  EXPECT_FALSE(dir.exists("2023.sca"));
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Scadenzario, OnlyFourDigitsOpenAYearAndNoOtherCharacterReachesTheFileName) {
  showActive();
  // Typed or pasted, only digits enter the box, four at most.
  w->txtAnno->clear();
  // Non-digits are dropped as they are typed. The digits 2, 0, 2, 4 are admitted and the fifth
  // digit, 5, is refused because the box is full at four.
  QTest::keyClicks(w->txtAnno, "2a0/2 45");
  EXPECT_EQ(w->txtAnno->text(), "2024");
  w->txtAnno->clear();
  QGuiApplication::clipboard()->setText("..\\x");
  // The pasted text "..\x" holds no digit, so nothing is admitted and the box stays empty.
  w->txtAnno->pasteAdmitted();
  EXPECT_EQ(w->txtAnno->text(), "");

  struct Case {
    const char* name;
    QString year;
    bool opens;
  } cases[] = {
      {"empty", "", false},
      {"three digits", "202", false},
      {"a blank inside, set by code", "20 4", false},
      {"a path", "..\\x", false},
      {"blank before", " 2024", false},
      {"0000 is a year", "0000", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.clear();
    // Each case restores the panel and the placeholder label, so a rejected year can be seen to
    // leave lblFile untouched.
    w->panAvvio->setVisible(true);
    w->lblFile->setText("FilePath");
    // setText bypasses the key filter, so btnApriClick must reject malformed text on its own.
    w->txtAnno->setText(c.year);
    w->btnApriClick();
    // "0000" opens a year because only the four-digit form is checked, not the year's value.
    if (c.opens) {
      EXPECT_TRUE(host.boxes.empty());
      EXPECT_EQ(w->lblFile->text(), QDir(dir.path()).filePath(c.year + ".sca"));
    } else {
      ASSERT_EQ(host.boxes.size(), 1u);
      EXPECT_EQ(host.last().kind, MsgKind::Warning);
      EXPECT_EQ(host.last().text, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
      EXPECT_EQ(w->lblFile->text(), "FilePath");
      EXPECT_EQ(QApplication::focusWidget(), w->txtAnno);
    }
  }
}

TEST_F(Scadenzario, EnterInTheYearBoxMovesToApri) {
  showActive();
  pressKey(w->txtAnno, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->btnApri);
}

TEST_F(Scadenzario, TheCurrentYearsDeadlinesDecideTheNoticeAtEveryShowing) {
  // The sound file exists for every case, so whether it plays depends only on the deadlines.
  dir.write("Avviso.mp3", "sound");
  struct Case {
    const char* name;
    std::vector<Deadline> deadlines;
    bool imminent;
  } cases[] = {
      {"today with warning 0", {deadline(dayText(today), "0")}, true},
      {"yesterday", {deadline(dayText(today, -1), "30")}, false},
      {"in 10 days with 10", {deadline(dayText(today, 10), "10")}, true},
      {"in 10 days with 9", {deadline(dayText(today, 10), "9")}, false},
      {"done still counts", {deadline(dayText(today, 2), "5", {{"Effettuata", "Sì"}})}, true},
      {"a date that is no date is skipped, not the end",
       {deadline(dayText(today, 1), "5", {{"Data", "31/02/2024"}}), deadline(dayText(today, 3), "x"),
        deadline(dayText(today, 4), "4")},
       true},
      {"only deadlines that do not convert", {deadline(dayText(today, 1), "x")}, false},
      {"an empty file", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is removed and rewritten on each pass so deadlines do not pile up from earlier
    // cases.
    QFile::remove(dir.file("2024.sca"));
    appendDeadlines("2024.sca", c.deadlines);
    sound.played.clear();
    reshow();
    // A deadline is imminent when its distance from today is within its warning days. Ten days
    // ahead is imminent with warning 10 but not with 9. A past deadline is never imminent, and
    // being marked done does not exclude one.
    EXPECT_EQ(announced(), c.imminent);
    EXPECT_EQ(quiet(), !c.imminent);
    EXPECT_EQ(w->btnOK->isEnabled(), c.imminent);
    // The notice plays the sound once, by its full path in the fixture directory. A quiet showing
    // plays nothing.
    EXPECT_EQ(sound.played, c.imminent ? QStringList{dir.file("Avviso.mp3")} : QStringList{});
  }
  // Unreadable dates and warnings are skipped silently: no case raises a message box.
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Scadenzario, OnlyTheCurrentYearIsCheckedAndAMissingFileIsCreatedEmpty) {
  // With the clock pinned near the year's end, a deadline three days ahead falls in next year's
  // file. Only the current year's file is read, so it stays unannounced.
  const core::PinnedClock december(core::Date{30, 12, 2024});
  // A January deadline within its warning days, but in next year's file.
  appendDeadlines("2025.sca", {deadline("02/01/2025", "5")});
  showActive();
  EXPECT_TRUE(quiet());
  EXPECT_FALSE(w->btnOK->isEnabled());
  EXPECT_TRUE(dir.exists("2024.sca"));
  // The missing current-year file is created with size zero.
  EXPECT_EQ(QFileInfo(dir.file("2024.sca")).size(), 0);
}

TEST_F(Scadenzario, ANoticeNeverOutlivesTheShowingThatReadIt) {
  appendDeadlines("2024.sca", {deadline(dayText(today), "0")});
  showActive();
  ASSERT_TRUE(announced());
  // The file becomes one that cannot be opened: nothing is read, nothing announced.
  QFile::remove(dir.file("2024.sca"));
  // A directory under the file's name cannot be opened as the schedule. The reshow must clear the
  // earlier notice rather than carry it over.
  QDir(dir.path()).mkdir("2024.sca");
  reshow();
  EXPECT_TRUE(quiet());
  EXPECT_FALSE(w->btnOK->isEnabled());
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Scadenzario, WithoutTheSoundFileTheNoticeStandsSilently) {
  appendDeadlines("2024.sca", {deadline(dayText(today), "0")});
  showActive();
  EXPECT_TRUE(announced());
  EXPECT_TRUE(w->btnOK->isEnabled());
  // Without Avviso.mp3 the notice and OK still appear, nothing plays, and no error box is raised.
  EXPECT_TRUE(sound.played.isEmpty());
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Scadenzario, ClosingStopsTheSoundAndComesBackOnTheYearPanel) {
  dir.write("Avviso.mp3", "sound");
  appendDeadlines("2024.sca", {deadline(dayText(today), "0")});
  openYear();
  ASSERT_EQ(sound.played.size(), 1);
  // Stops are counted relative to this point so that closing is shown to stop the sound exactly
  // once.
  const int stopsBefore = sound.stops;
  click(w->cmdEsci);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(sound.stops, stopsBefore + 1);
  showActive();
  EXPECT_TRUE(w->panAvvio->isVisible());
  EXPECT_FALSE(w->panContainer->isVisible());
  // The second showing runs the check again and plays the sound again.
  EXPECT_EQ(sound.played.size(), 2);  // every showing checks and plays again
}

TEST_F(Scadenzario, TheGridButtonsOpenTheirGrids) {
  showActive();
  w->btnGiornoClick();
  w->btnMeseClick();
  // OK is normally enabled only by a notice. It is enabled by hand here so the click reaches its
  // handler.
  w->btnOK->setEnabled(true);
  click(w->btnOK);
  // Each grid opens as a modal form, recorded in click order.
  EXPECT_EQ(host.modalShown, QStringList({"TfrmExpGiornaliere", "TfrmExpMensili", "TfrmExpImminenti"}));
}

}  // namespace
