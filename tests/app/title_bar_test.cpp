// Every window's title bar, as its layout gives it: the maximised windows keep their
// usual buttons; every other window asks the window manager for its title alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/app.h"
#include "platform/form.h"
#include "platform/title_bar.h"
#include "costs/frm_costi.h"
#include "costs/frm_da_saldare.h"
#include "costs/frm_exp_costi.h"
#include "costs/frm_menu_costi.h"
#include "costs/frm_menu_riep_spese.h"
#include "costs/frm_stat_costi.h"
#include "costs/frm_trova_costi.h"
#include "drivers/frm_anagrafica.h"
#include "drivers/frm_exp_anagrafica.h"
#include "drivers/frm_ferie.h"
#include "drivers/frm_servizio.h"
#include "drivers/frm_stampa_conduttore.h"
#include "drivers/frm_trasferte.h"
#include "drivers/frm_trova_anagrafica.h"
#include "gate/frm_entrati_oggi.h"
#include "gate/frm_exp_visite.h"
#include "gate/frm_menu_registro.h"
#include "gate/frm_non_usciti.h"
#include "gate/frm_registro.h"
#include "gate/frm_stampa_visita.h"
#include "gate/frm_statistiche.h"
#include "gate/frm_trova_visite.h"
#include "gate/frm_usciti_oggi.h"
#include "maintenance/frm_chilometrico.h"
#include "maintenance/frm_da_effettuare.h"
#include "maintenance/frm_effettuate.h"
#include "maintenance/frm_exp_chilometrico.h"
#include "maintenance/frm_scadenzario.h"
#include "maintenance/frm_scadenzario_grids.h"
#include "maintenance/frm_scadenzario_lists.h"
#include "maintenance/frm_scadute_km.h"
#include "maintenance/frm_trova_chilometrico.h"
#include "planner/board_print.h"
#include "planner/frm_giorno.h"
#include "planner/frm_intervallo.h"
#include "planner/frm_menu_disponibili.h"
#include "planner/frm_planning.h"
#include "planner/frm_riep_prenotazioni.h"
#include "shell/frm_allega_cartella.h"
#include "shell/frm_avvio.h"
#include "shell/frm_calendario.h"
#include "shell/frm_cambia_password.h"
#include "shell/frm_carta.h"
#include "shell/frm_cod_fisc.h"
#include "shell/frm_guida.h"
#include "shell/frm_iban.h"
#include "shell/frm_info.h"
#include "shell/frm_partita_iva.h"
#include "shell/frm_password.h"
#include "shell/frm_splash.h"
#include "trips/frm_exp_servizi.h"
#include "trips/frm_in_corso.h"
#include "trips/frm_istruzioni.h"
#include "trips/frm_menu_riep_costi.h"
#include "trips/frm_servizi.h"
#include "trips/frm_stampa_istruttore.h"
#include "trips/frm_trova_servizi.h"
#include "vehicles/frm_anteprima_automezzo.h"
#include "vehicles/frm_autoparco.h"
#include "vehicles/frm_exp_autoparco.h"
#include "vehicles/frm_menu_scadenze.h"
#include "vehicles/frm_scad_assicurazione.h"
#include "vehicles/frm_scad_bollo.h"
#include "vehicles/frm_scad_revisione.h"
#include "vehicles/frm_scad_tagliando.h"
#include "vehicles/frm_slideshow_automezzi.h"
#include "vehicles/frm_stampa_automezzo.h"
#include "vehicles/frm_trova_automezzi.h"
#include "vehicles/frm_zoom.h"
#include "app/app.h"
#include "support/app/program_windows.h"
#include "support/helpers.h"
#include "support/scripted_host.h"

namespace {

template <typename W>
std::unique_ptr<platform::Form> make() {
  return std::make_unique<W>(nullptr);
}

using TitleBars = ProgramWindowsTest;

TEST_F(TitleBars, OnlyTheMaximisedWindowsHaveButtons) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<platform::Form>()> make;
    bool buttons;
  } windows[] = {
      {"TfrmAllegaCartella", make<TfrmAllegaCartella>, false},
      {"TfrmAnagrafica", make<TfrmAnagrafica>, true},
      {"TfrmAnteprimaAutomezzo", make<TfrmAnteprimaAutomezzo>, false},
      {"TfrmAnteprimaPlanning", make<TfrmAnteprimaPlanning>, false},
      {"TfrmAutoparco", make<TfrmAutoparco>, true},
      {"TfrmAvvio", make<TfrmAvvio>, true},
      {"TfrmCalendario", make<TfrmCalendario>, false},
      {"TfrmCambiaPassword", make<TfrmCambiaPassword>, false},
      {"TfrmCarta", make<TfrmCarta>, false},
      {"TfrmChilometrico", make<TfrmChilometrico>, true},
      {"TfrmCodFisc", make<TfrmCodFisc>, false},
      {"TfrmConfermati", make<TfrmConfermati>, false},
      {"TfrmCosti", make<TfrmCosti>, true},
      {"TfrmDaConfermare", make<TfrmDaConfermare>, false},
      {"TfrmDaEffettuare", make<TfrmDaEffettuare>, false},
      {"TfrmDaSaldare", make<TfrmDaSaldare>, false},
      {"TfrmEffettuate", make<TfrmEffettuate>, false},
      {"TfrmEntratiOggi", make<TfrmEntratiOggi>, false},
      {"TfrmExpAnagrafica", make<TfrmExpAnagrafica>, false},
      {"TfrmExpAutoparco", make<TfrmExpAutoparco>, false},
      {"TfrmExpChilometrico", make<TfrmExpChilometrico>, false},
      {"TfrmExpCosti", make<TfrmExpCosti>, false},
      {"TfrmExpGiornaliere", make<TfrmExpGiornaliere>, false},
      {"TfrmExpImminenti", make<TfrmExpImminenti>, false},
      {"TfrmExpMensili", make<TfrmExpMensili>, false},
      {"TfrmExpScadenzario", make<TfrmExpScadenzario>, false},
      {"TfrmExpServizi", make<TfrmExpServizi>, false},
      {"TfrmExpVisite", make<TfrmExpVisite>, false},
      {"TfrmFerie", make<TfrmFerie>, false},
      {"TfrmGiorno", make<TfrmGiorno>, false},
      {"TfrmGuida", make<TfrmGuida>, false},
      {"TfrmIban", make<TfrmIban>, false},
      {"TfrmInCorso", make<TfrmInCorso>, false},
      {"TfrmInfo", make<TfrmInfo>, false},
      {"TfrmIntervallo", make<TfrmIntervallo>, false},
      {"TfrmIstruzioni", make<TfrmIstruzioni>, false},
      {"TfrmMenuCosti", make<TfrmMenuCosti>, true},
      {"TfrmMenuDisponibili", make<TfrmMenuDisponibili>, true},
      {"TfrmMenuRegistro", make<TfrmMenuRegistro>, true},
      {"TfrmMenuRiepCosti", make<TfrmMenuRiepCosti>, true},
      {"TfrmMenuRiepSpese", make<TfrmMenuRiepSpese>, true},
      {"TfrmMenuScadenze", make<TfrmMenuScadenze>, true},
      {"TfrmNonConfermati", make<TfrmNonConfermati>, false},
      {"TfrmNonUsciti", make<TfrmNonUsciti>, false},
      {"TfrmPartitaIva", make<TfrmPartitaIva>, false},
      {"TfrmPassword", make<TfrmPassword>, false},
      {"TfrmPlanning", make<TfrmPlanning>, true},
      {"TfrmRegistro", make<TfrmRegistro>, true},
      {"TfrmRiepPrenotazioni", make<TfrmRiepPrenotazioni>, false},
      {"TfrmScadAssicurazione", make<TfrmScadAssicurazione>, false},
      {"TfrmScadBollo", make<TfrmScadBollo>, false},
      {"TfrmScadRevisione", make<TfrmScadRevisione>, false},
      {"TfrmScadTagliando", make<TfrmScadTagliando>, false},
      {"TfrmScadenzario", make<TfrmScadenzario>, true},
      {"TfrmScaduteKm", make<TfrmScaduteKm>, false},
      {"TfrmServizi", make<TfrmServizi>, true},
      {"TfrmServizio", make<TfrmServizio>, false},
      {"TfrmSlideshow_Automezzi", make<TfrmSlideshow_Automezzi>, true},
      {"TfrmSplash", make<TfrmSplash>, false},
      {"TfrmStampaAutomezzo", make<TfrmStampaAutomezzo>, false},
      {"TfrmStampaConduttore", make<TfrmStampaConduttore>, false},
      {"TfrmStampaIstruttore", make<TfrmStampaIstruttore>, false},
      {"TfrmStampaPlanning", make<TfrmStampaPlanning>, false},
      {"TfrmStampaVisita", make<TfrmStampaVisita>, false},
      {"TfrmStatCosti", make<TfrmStatCosti>, true},
      {"TfrmStatistiche", make<TfrmStatistiche>, true},
      {"TfrmTrasferte", make<TfrmTrasferte>, false},
      {"TfrmTrovaAnagrafica", make<TfrmTrovaAnagrafica>, false},
      {"TfrmTrovaAutomezzi", make<TfrmTrovaAutomezzi>, false},
      {"TfrmTrovaChilometrico", make<TfrmTrovaChilometrico>, false},
      {"TfrmTrovaCosti", make<TfrmTrovaCosti>, false},
      {"TfrmTrovaScadenzario", make<TfrmTrovaScadenzario>, false},
      {"TfrmTrovaServizi", make<TfrmTrovaServizi>, false},
      {"TfrmTrovaVisite", make<TfrmTrovaVisite>, false},
      {"TfrmUscitiOggi", make<TfrmUscitiOggi>, false},
      {"TfrmZoom", make<TfrmZoom>, true},
      {"TfrmRiepCosti", [] { return std::make_unique<TfrmRiepCosti>(app().frmMenuRiepCosti, kit::SummaryData{}); }, true},
      {"TfrmRiepSpese", [] { return std::make_unique<TfrmRiepSpese>(app().frmMenuRiepSpese, kit::SummaryData{}); }, true},
  };
  int fixed = 0;
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    const std::unique_ptr<platform::Form> window = w.make();
    EXPECT_EQ(window->objectName(), QLatin1String(w.name));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), w.buttons);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), w.buttons);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), w.buttons);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    if (w.buttons) {
      EXPECT_EQ(window->titleBarHints(), std::nullopt);
    } else {
      EXPECT_EQ(window->titleBarHints(), platform::kBareTitleBar);
      ++fixed;
    }
  }
  // 21 maximised windows and 57 fixed ones, as the program's layouts have them.
  EXPECT_EQ(std::size(windows) - fixed, 21u);
  EXPECT_EQ(fixed, 57);
}

}  // namespace
