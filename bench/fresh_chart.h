#pragma once
// A statistics window's "Apri" (the year's monthly sums and the chart shown) as the
// first of a fresh process, in the window shown (and, started warmed, after the same
// over the small archive): the cost chart and the gate's transit chart alike.
#include <QString>

#include "fresh_fill.h"
#include "platform/paths.h"

namespace bench {

template <typename Window>
int freshApri(const FreshFolders& f) {
  Window w(nullptr);
  w.show();
  auto apri = [&] {
    w.txtAnno->setText("2024");
    w.btnApriClick();
    return w.ChartStats->chart().points.size() == 12 && w.months[0]->text() != QStringLiteral("0");
  };
  if (!warmUpIfAsked(f, apri)) return 2;
  return measureFill(apri);
}

}  // namespace bench
