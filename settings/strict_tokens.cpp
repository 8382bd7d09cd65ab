// The strict readers of the token text (settings/token_stream.h), in a unit
// of their own: in the token stream's unit their integer parsing would keep
// the compiler from inlining the one the project file reads every number
// with.
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/numtext.h"
#include "settings/token_stream.h"

bool readIntToken(TokenReader& in, int32_t& v) {
  const std::string_view t = in.next();
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = t.data() + t.size();
  if (*b == '+') ++b;
  int64_t n = 0;
  const auto r = std::from_chars(b, e, n);
  if (r.ec != std::errc() || r.ptr != e || n < INT32_MIN || n > static_cast<int64_t>(UINT32_MAX)) return false;
  v = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n)));
  return true;
}

bool readFloatToken(TokenReader& in, float& v) {
  const std::string_view t = in.next();
  if (t.empty()) return false;
  const double d = platform::parseDecimal(t);
  v = std::isfinite(d) && std::fabs(d) < 3.0e38 ? static_cast<float>(d) : 0.0f;
  return true;
}
