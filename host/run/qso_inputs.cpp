/*
 * Copies one log QSO's fields into the QsoInput that AddData0 takes.
 */
#include "host/run/qso_inputs.h"

#include <cstdint>

namespace sptdc::host {

QsoInput QsoInputOf(const LogQso& qso, const std::string& stationCall) {
  QsoInput input;
  // Wrapping stationCall in a string_view gives both branches the same type.
  input.myCall = qso.ownCall().empty() ? std::string_view(stationCall) : qso.ownCall();
  input.call = qso.call();
  input.time = qso.time.AsDateTime();
  // A frequency above the 32 bits, such as 5000000000 Hz, leaves the field at its default, like a
  // missing one.
  if (qso.hasFrequency && qso.frequencyHz <= UINT32_MAX) input.frequencyHz = std::uint32_t(qso.frequencyHz);
  input.mode = qso.mode();
  input.sentRst = qso.sentRst();
  input.receivedRst = qso.receivedRst();
  input.sentExchange = qso.sentExchange();
  input.receivedExchange = qso.receivedExchange();
  input.band = qso.band();
  return input;
}

}  // namespace sptdc::host
