/*
 * Gets local calendar fields through localtime_r, which needs no shared buffer.
 */
#include "time/local_fields.h"

namespace stampwright {

std::tm LocalFields(std::time_t seconds) {
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

}  // namespace stampwright
