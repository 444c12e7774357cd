// The engine operations of the generator and the verification.
#include "api.hpp"
#include "generate/generate.hpp"
#include "generate/verify.hpp"
#include "timetable_core.h"

extern "C" {

void tt_generate(uint8_t* ptr, uint32_t len, uint32_t attempts) {
  tt::run_operation_with(ptr, len, [attempts](std::string_view input) { return tt::generate::generate_json(input, attempts); });
}

void tt_verify(uint8_t* ptr, uint32_t len) { tt::run_operation(ptr, len, tt::generate::verify_json); }
}
