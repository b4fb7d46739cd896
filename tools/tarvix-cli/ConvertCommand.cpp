// tarvix-cli convert: a baseline project turned into a GPS project from the geographic positions
// of its first baseline's end points, as the program's "Convert project BL to GPS" does.

#include <charconv>
#include <cmath>
#include <optional>

#include "CliSession.h"
#include "Commands.h"
#include "ModelJson.h"
#include "document/CConvertDlg.h"
#include "document/CTarvixDoc.h"
#include "document/HeadlessDocumentHost.h"

namespace tarvix::cli {

namespace {

using Angle = CConvertDlg::Angle;

// Reads the whole text as a signed decimal int32. Empty text, a leading '+', spaces, trailing
// characters or a value outside int32 all give false.
bool ParseInt(const std::string& text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end && !text.empty();
}

// Decimal degrees, or D:M:S with each part carrying its sign as the dialog adds them.
std::optional<Angle> ParseAngle(const std::string& text) {
  // Without a colon, the text is a decimal angle, limited to ±360 before conversion. With colons
  // it must have exactly the D:M:S shape: degrees and minutes are whole numbers and seconds a
  // decimal, so "-3:-30:0" gives -3, -30 and 0. "3:30" has no second colon, and in "1:2:3:4" the
  // tail "3:4" is not a number, so both fail. The parts are not range-checked here; ParsePoint
  // does that through InRange.
  const auto first = text.find(':');
  if (first == std::string::npos) {
    double degrees = 0;
    if (!ParseDouble(text, degrees) || !std::isfinite(degrees) || std::fabs(degrees) > 360)
      return std::nullopt;
    return Angle::FromDecimal(degrees);
  }
  const auto second = text.find(':', first + 1);
  if (second == std::string::npos) return std::nullopt;
  Angle angle;
  if (!ParseInt(text.substr(0, first), angle.degrees) ||
      !ParseInt(text.substr(first + 1, second - first - 1), angle.minutes) ||
      !ParseDouble(text.substr(second + 1), angle.seconds))
    return std::nullopt;
  return angle;
}

// "LAT,LON" into the dialog's two fields for that point; the reason when it cannot be read.
std::optional<std::string> ParsePoint(const std::string& option, const std::string& text, Angle& latitude,
                                      Angle& longitude) {
  // Both halves must parse, and a text without a comma fails as unreadable. The checks run from
  // format, to the dialog's own range rule, to the geographic bounds. The outputs are written only
  // when all of them pass, so a failure leaves the dialog fields as they were.
  const auto comma = text.find(',');
  const auto lat = comma == std::string::npos ? std::nullopt : ParseAngle(text.substr(0, comma));
  const auto lon = comma == std::string::npos ? std::nullopt : ParseAngle(text.substr(comma + 1));
  if (!lat || !lon)
    return "--" + option + " takes LAT,LON, each in decimal degrees (-3.5) or as D:M:S (-3:-30:0)";
  if (!lat->InRange() || !lon->InRange()) return CConvertDlg::kOutOfRange;
  if (std::fabs(lat->Decimal()) > 90 || std::fabs(lon->Decimal()) > 180)
    return "--" + option + ": LAT must lie in -90..90 and LON in -180..180";
  latitude = *lat;
  longitude = *lon;
  return std::nullopt;
}

}  // namespace

int RunConvert(const std::vector<std::string>& words) {
  std::string error;
  auto line = CommandLine::Parse(words, {"out", "start", "end"}, {"yes"}, error);
  if (!line) return UsageError(error);
  if (line->positional.size() != 1) return UsageError("convert takes one PROJECT.tvx");
  for (const char* required : {"out", "start", "end"})
    if (!line->options.count(required)) return UsageError(std::string("convert needs --") + required);
  // Every argument, including both points, is checked before the session starts or the project is
  // opened, so a bad coordinate is reported without loading anything.
  CConvertDlg endPoints;
  if (auto bad =
          ParsePoint("start", line->options.at("start"), endPoints.startLatitude, endPoints.startLongitude))
    return UsageError(*bad);
  if (auto bad = ParsePoint("end", line->options.at("end"), endPoints.endLatitude, endPoints.endLongitude))
    return UsageError(*bad);
  CliSession session;
  if (!session.Start(*line, error)) return UsageError(error);
  if (line->flags.count("yes")) session.AnswerYes();

  HeadlessDocumentHost host;
  CTarvixDoc document(host);
  // Conversion runs only when opening succeeds. Either failure prints a null project with the
  // collected messages and exits with status 1.
  const bool converted = document.OnOpenDocument(line->positional[0]) &&
                         document.ConvertBaselineProjectToGps(line->options.at("out"), endPoints);
  return PrintProjectResult(converted ? &document.project : nullptr, session.ui().Messages());
}

}  // namespace tarvix::cli
