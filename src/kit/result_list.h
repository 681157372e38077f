#pragma once
// The result list of the search, list and summary windows (`lstRecords`): a list
// view over the lines one scan built, kept packed in one core::LineList (as the
// records' Windows-1252 bytes) and put once in their sorted order (A-Z folded, equal
// lines in file order), or, for lines a window gives in an order of its own (the
// booking summary's calendar order), kept as given. A row's text is made only when the view asks for it, painting
// the rows in sight: a list of 100,000 lines costs its lines' bytes and little more.
//
// Every row is one line of Courier New 12, opaque black, as wide as the list's item
// width (or the viewport, when wider), all of one height: where a row lies is
// arithmetic, so the view keeps nothing per row (a list view laying out its rows one by
// one would walk the whole model and keep two positions a row before showing any).
// It behaves as a one-column list view: rows from the top, scrolled a row at a time
// down and a pixel at a time across, one row chosen at a time.
#include <QAbstractListModel>
#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <cstddef>
#include <vector>

#include "core/search_filter.h"
#include "core/text.h"

namespace kit {

// How a result list orders the lines it takes: sorted once (every list of an archive
// scan), or as given.
enum class LineOrder { Sorted, AsGiven };

// The lines of a result list in list order.
class ResultListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ResultListModel(QObject* parent = nullptr);

  // Takes the lines of a scan and sorts them, once (or keeps them as given).
  void setLines(core::LineList lines, LineOrder order = LineOrder::Sorted);
  // Empties the list and gives its memory back.
  void clear();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int count() const { return static_cast<int>(lines_.size()); }
  // The line at a row (0 <= row < count()), valid until the next call.
  core::TextView line(int row) const;

 private:
  core::LineList lines_;
  mutable core::Text line_;
};

class ResultList : public QAbstractItemView {
  Q_OBJECT
 public:
  ResultList(QWidget* parent, int itemWidth);

  // The list becomes these lines in their sorted order (or as given), with its item
  // width and both scroll bars shown.
  void setLines(core::LineList lines, LineOrder order = LineOrder::Sorted);
  void clear();

  int count() const { return model_->count(); }
  // The line at a row (0 <= row < count()), valid until the next call.
  core::TextView line(int row) const { return model_->line(row); }

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void reset() override;
  void doItemsLayout() override;

 protected:
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void initViewItemOption(QStyleOptionViewItem* option) const override;
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;

 private:
  // Every row's height, the delegate's for the first row (0 without rows).
  int rowHeight() const;
  // A row's width: the item width, or the viewport's when wider.
  int rowWidth() const;
  // Whether the rows scroll a row at a time (the item views' usual way), else a pixel.
  bool perRow() const { return verticalScrollMode() == ScrollPerItem; }
  // The row under viewport height `y` (in the contents), -1 outside the rows.
  int rowAtContents(int y) const;
  // How many whole rows the viewport shows (at least 1).
  int rowsInSight() const;

  ResultListModel* model_;
  int itemWidth_;
  mutable int rowHeight_ = 0;  // 0: to be asked again
  QPersistentModelIndex hover_;
};

}  // namespace kit
