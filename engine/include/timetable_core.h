/* The C interface of the timetable engine.
 *
 * Every working operation takes one UTF-8 JSON text in a buffer obtained from
 * tt_alloc (ownership passes to the engine with the call) and leaves one UTF-8
 * JSON text in the result slot, read with tt_result_ptr / tt_result_len. The
 * result stays valid until the next working operation on the same instance.
 * Nothing else is kept between calls. */
#ifndef TIMETABLE_CORE_H
#define TIMETABLE_CORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TT_API_VERSION 1

int32_t tt_api_version(void);
uint8_t* tt_alloc(uint32_t n);
const uint8_t* tt_result_ptr(void);
uint32_t tt_result_len(void);

void tt_generate(uint8_t* ptr, uint32_t len, uint32_t attempts);
void tt_verify(uint8_t* ptr, uint32_t len);
void tt_validate(uint8_t* ptr, uint32_t len);
void tt_conflicts(uint8_t* ptr, uint32_t len);
void tt_problem_from_store(uint8_t* ptr, uint32_t len);
void tt_problem_from_exchange(uint8_t* ptr, uint32_t len);
void tt_solve(uint8_t* ptr, uint32_t len);
void tt_solve_moves(uint8_t* ptr, uint32_t len);
void tt_solve_precheck(uint8_t* ptr, uint32_t len);
void tt_solve_score(uint8_t* ptr, uint32_t len);

#ifdef __cplusplus
}
#endif

#endif
