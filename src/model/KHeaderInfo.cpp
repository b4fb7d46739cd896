/*
 * Reads and writes the keyed text header of a profile. Read matches each line against a table of
 * key prefixes and stores the rest of the line through a member pointer, converting it by the
 * member's type. Write first recomputes the stop position, then writes every key through
 * SafeFileWriter, along with values the getters derive from systemCalibration, frequencySteps,
 * samples and stacks.
 */
#include "model/KHeaderInfo.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "model/FileCopy.h"
#include "model/SafeFileWriter.h"
#include "model/TextLines.h"

namespace tarvix {

namespace {

constexpr std::size_t kMaxLine = 254;

using FieldRef = std::variant<int KHeaderInfo::*, double KHeaderInfo::*, std::string KHeaderInfo::*>;

// Pairs a key prefix with the member it fills. The variant's alternative picks how Assign converts
// the text.
struct KeyedField {
  const char* key;
  FieldRef field;
};

// The keys the reader knows, in the order they are tried.
const KeyedField kReadKeys[] = {
    {"SAMPLES:", &KHeaderInfo::samples},
    {"FREQUENCY STEPS:", &KHeaderInfo::frequencySteps},
    {"RAW SIGNAL POSITION:", &KHeaderInfo::rawSignalPosition},
    {"DISTANCE FLAG:", &KHeaderInfo::distanceFlag},
    {"TIME FLAG:", &KHeaderInfo::timeFlag},
    {"PROGRAM FLAG:", &KHeaderInfo::programFlag},
    {"EXTERNAL FLAG:", &KHeaderInfo::externalFlag},
    {"TIME INTERVAL:", &KHeaderInfo::timeInterval},
    {"DISTANCE INTERVAL:", &KHeaderInfo::distanceInterval},
    {"OPERATOR:", &KHeaderInfo::operatorName},
    {"CUSTOMER:", &KHeaderInfo::customer},
    {"SITE:", &KHeaderInfo::site},
    {"ANTENNAS:", &KHeaderInfo::antennas},
    {"ANTENNA SEPARATION:", &KHeaderInfo::antennaSeparation},
    {"COMMENT:", &KHeaderInfo::comment},
    {"STACKS:", &KHeaderInfo::stacks},
    {"LAST TRACE:", &KHeaderInfo::lastTrace},
    {"STOP POSITION:", &KHeaderInfo::stopPosition},
    {"SYSTEM CALIBRATION:", &KHeaderInfo::systemCalibration},
    {"START POSITION:", &KHeaderInfo::startPosition},
    {"SHORT FLAG:", &KHeaderInfo::shortFlag},
    {"INTERMEDIATE FLAG:", &KHeaderInfo::intermediateFlag},
    {"LONG FLAG:", &KHeaderInfo::longFlag},
    {"FIXED INCREMENT:", &KHeaderInfo::fixedIncrement},
    {"FIXED MOVES UP:", &KHeaderInfo::fixedMovesUp},
    {"FIXED MOVES DOWN:", &KHeaderInfo::fixedMovesDown},
    {"FIXED POSITION:", &KHeaderInfo::fixedPosition},
    {"WHEEL CALIBRATION:", &KHeaderInfo::wheelCalibration},
    {"POSITIVE DIRECTION:", &KHeaderInfo::positiveDirection},
    {"TX_GPS_HEIGHT:", &KHeaderInfo::gpsHeight},
    {"UNITS:", &KHeaderInfo::units},
    {"DEPTH UNITS:", &KHeaderInfo::depthUnits},
    {"LENGTH UNITS:", &KHeaderInfo::lengthUnits},
    {"MATERIAL:", &KHeaderInfo::material},
};

// A number that does not parse leaves the member as it was. A text member takes everything after
// the key unchanged.
void Assign(KHeaderInfo& header, const FieldRef& field, std::string_view value) {
  struct Visitor {
    KHeaderInfo& header;
    std::string_view value;
    void operator()(int KHeaderInfo::*member) const {
      if (auto number = ExtractInt(value)) header.*member = *number;
    }
    void operator()(double KHeaderInfo::*member) const {
      if (auto number = ExtractDouble(value)) header.*member = *number;
    }
    void operator()(std::string KHeaderInfo::*member) const { header.*member = std::string(value); }
  };
  std::visit(Visitor{header, value}, field);
}

// %-13.3f left-aligns in 13 characters, so 2.5 is written as "2.500" followed by eight spaces.
std::string F3(double value) { return Format("%-13.3f", value); }
std::string Int(int value) { return std::to_string(value); }

}  // namespace

// Lines with no known key are skipped, and a key that never appears leaves its member unchanged.
bool KHeaderInfo::Read(const std::string& basePath, int* openError) {
  headerPath = basePath + headerExt;
  TextLineReader reader(headerPath);
  if (openError) *openError = reader.OpenError();
  if (!reader.IsOpen()) return false;
  while (auto line = reader.ReadLine(kMaxLine)) {
    // Only the first key that prefixes the line is used, and no key in the table prefixes another.
    // Keys that Write emits but the table lacks, such as FREQUENCY:, are ignored when read back.
    for (const auto& [key, field] : kReadKeys) {
      const std::string_view keyText(key);
      if (line->compare(0, keyText.size(), keyText) == 0) {
        Assign(*this, field, line->substr(keyText.size()));
        break;
      }
    }
  }
  return true;
}

bool KHeaderInfo::Write() {
  // The stop position follows from the last trace: lastTrace 100, timeInterval 0.5 and
  // startPosition 2 give 52. Time wins over distance when both flags are set.
  if (timeFlag != 0)
    stopPosition = lastTrace * timeInterval + startPosition;
  else if (distanceFlag != 0)
    stopPosition = lastTrace * distanceInterval + startPosition;

  SafeFileWriter out(headerPath);
  if (!out.IsOpen()) return false;
  auto line = [&](const char* key, const std::string& value) { out.WriteLine(key + value); };
  line("SAMPLES:", Int(samples));
  line("FREQUENCY:", F3(GetFrequency()));
  line("FREQUENCY STEPS:", Int(frequencySteps));
  line("SIGNAL POSITION:", F3(GetSignalPosition()));
  line("RAW SIGNAL POSITION:", Int(rawSignalPosition));
  line("DISTANCE FLAG:", Int(distanceFlag));
  line("TIME FLAG:", Int(timeFlag));
  line("PROGRAM FLAG:", Int(programFlag));
  line("EXTERNAL FLAG:", Int(externalFlag));
  line("TIME INTERVAL:", F3(timeInterval));
  line("DISTANCE INTERVAL:", F3(distanceInterval));
  line("OPERATOR:", operatorName);
  line("CUSTOMER:", customer);
  line("SITE:", site);
  line("ANTENNAS:", antennas);
  line("ANTENNA ORIENTATION:", "NOT VALID FIELD");
  line("ANTENNA SEPARATION:", F3(antennaSeparation));
  line("COMMENT:", comment);
  line("TIMEWINDOW:", F3(GetTimeWindow()));
  line("STACKS:", Int(stacks));
  line("STACK EXPONENT:", Int(GetStackExponent()));
  line("STACKING TIME:", F3(GetStackingTime()));
  line("LAST TRACE:", Int(lastTrace));
  line("STOP POSITION:", F3(stopPosition));
  line("SYSTEM CALIBRATION:", Format("%-13.10f", systemCalibration));
  line("START POSITION:", F3(startPosition));
  line("SHORT FLAG:", Int(shortFlag));
  line("INTERMEDIATE FLAG:", Int(intermediateFlag));
  line("LONG FLAG:", Int(longFlag));
  // These three keys are always written as 0 and are not read back.
  line("PREPROCESSING:", Int(0));
  line("HIGH:", Int(0));
  line("LOW:", Int(0));
  line("FIXED INCREMENT:", F3(fixedIncrement));
  line("FIXED MOVES UP:", Int(fixedMovesUp));
  line("FIXED MOVES DOWN:", Int(fixedMovesDown));
  line("FIXED POSITION:", F3(fixedPosition));
  line("WHEEL CALIBRATION:", F3(wheelCalibration));
  line("POSITIVE DIRECTION:", Int(positiveDirection));
  // Each of the four unit keys is written only when it is set, so an empty one leaves no line.
  if (!units.empty()) line("UNITS:", units);
  if (!depthUnits.empty()) line("DEPTH UNITS:", depthUnits);
  if (!lengthUnits.empty()) line("LENGTH UNITS:", lengthUnits);
  if (!material.empty()) line("MATERIAL:", material);
  line("TX_GPS_HEIGHT:", F3(gpsHeight));
  return out.Commit();
}

// Copies the header file under its own name into the directory, which must end in a separator.
bool KHeaderInfo::CopyTo(const std::string& directory) const { return CopyFileInto(headerPath, directory); }

double KHeaderInfo::GetFrequency() const {
  // A zero product reports a frequency of 0 instead of dividing by zero. For example, 4 steps at
  // 0.0005 give 1/0.002 = 500.
  const double step = frequencySteps * systemCalibration;
  return step == 0 ? 0.0 : 1.0 / step;
}

// For example, calibration 0.0001, 2 steps and 512 samples give 0.0001*1000*2*512 = 102.4.
double KHeaderInfo::GetTimeWindow() const { return systemCalibration * 1000.0 * frequencySteps * samples; }

double KHeaderInfo::GetSignalPosition() const {
  // The raw position is an offset from 32767 in 32-bit arithmetic; wrap as that arithmetic does.
  const auto offset = static_cast<int>(static_cast<unsigned>(rawSignalPosition) - 32767u);
  // For example, a raw value of 32867 gives an offset of 100, and at calibration 0.01 a signal
  // position of -1.
  return -static_cast<double>(offset) * systemCalibration;
}

double KHeaderInfo::GetStackingTime() const {
  // The product wraps as 32-bit unsigned arithmetic does before the division. For example, 64
  // stacks of 512 samples give 32768/100000 = 0.32768.
  const auto product = static_cast<int>(static_cast<unsigned>(stacks) * static_cast<unsigned>(samples));
  return product / 100000.0;
}

int KHeaderInfo::GetStackExponent() const {
  // The 0.5 keeps an exact power of two from truncating to one less. For example, 8 stacks give
  // log2(8.5) ≈ 3.09, so exponent 3, and 0 stacks give -1.
  const double exponent = std::log(stacks + 0.5) / std::log(2.0);
  // A negative stack count has no logarithm; report it as no stacking at all.
  return std::isfinite(exponent) ? static_cast<int>(exponent) : -1;
}

double KHeaderInfo::GetAntennaFrequency() const {
  double frequency = 0;
  // Only the number at the start of the antennas text counts, so "250 MHz" gives 250. Text that
  // does not start with a number gives 0.
  if (std::sscanf(antennas.c_str(), "%lf", &frequency) != 1) return 0;
  return frequency;
}

}  // namespace tarvix
