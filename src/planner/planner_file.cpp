#include "planner/planner_file.h"

#include "core/file_names.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace planner {

core::Text plannerFileName(core::TextView plate, core::TextView year) {
  return u"Prenotazioni veicolo targa " + core::distinctFileNamePart(core::trim(plate)) + u" anno " +
         core::distinctFileNamePart(core::trim(year)) + u".pln";
}

BookingPlan::BookingPlan() : record_(bookingPlanLayout()) {}

bool BookingPlan::load(core::Archive& archive) {
  std::vector<std::uint8_t> held(BookingPlanRecord::kSize);
  const std::size_t length = archive.readCutRecordAt(0, held.data());
  if (length == 0) return false;
  std::uint8_t* out = record_.data();
  if (length == held.size()) {
    std::copy(held.begin(), held.end(), out);
    return true;
  }
  // A file cut short (a copy that stopped, a crash during its first write) still holds
  // its first days: each field it holds whole is loaded, and one cut inside its bytes,
  // or missing, is free. The save then writes the whole record, so nothing it held is
  // lost.
  const core::RecordLayout& layout = record_.layout();
  for (std::size_t f = 0; f < layout.fieldCount(); ++f) {
    const std::size_t begin = layout.offset(f);
    const std::size_t end = begin + 1 + layout.field(f).width;
    if (end <= length) std::copy(held.begin() + std::ptrdiff_t(begin), held.begin() + std::ptrdiff_t(end), out + begin);
    else out[begin] = 0;
  }
  return true;
}

core::Text BookingPlan::dayText(std::size_t index) const {
  return record_.get(BookingPlanRecord::dayField(index));
}

void BookingPlan::setHeader(core::TextView veicolo, core::TextView marca, core::TextView modello,
                            core::TextView targa) {
  record_.set(BookingPlanRecord::kVeicolo, veicolo);
  record_.set(BookingPlanRecord::kMarca, marca);
  record_.set(BookingPlanRecord::kModello, modello);
  record_.set(BookingPlanRecord::kTarga, targa);
}

void BookingPlan::setDayText(std::size_t index, core::TextView text) {
  record_.set(BookingPlanRecord::dayField(index), text);
}

std::size_t BookingPlan::save(core::Archive& archive, std::size_t index) {
  archive.seek(index);
  archive.write(record_);
  return archive.position();
}

}  // namespace planner
