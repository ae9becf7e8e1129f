// What a hand answers the steps it is handed (the method's, see method_order.h; the
// preparation's, see preparation.h): go on to the next, or stop there.
#pragma once

#include <cstdint>

namespace transport {

enum class Go : uint8_t { On, Stop };

}  // namespace transport
