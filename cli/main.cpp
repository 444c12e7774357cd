// solnea-engine: runs one engine operation on the command line.
//
//   solnea-engine OPERATION [FILE]       input from FILE or standard input
//   solnea-engine generate [--attempts N] [FILE]
//   solnea-engine version
//
// The engine's result text goes to standard output unchanged, followed by one
// newline. Exit status 0 whenever the engine produced a result, 2 for a bad
// command line, 1 when the input file cannot be read.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "timetable_core.h"

namespace {

using Op = void (*)(uint8_t*, uint32_t);

struct Command {
  const char* name;
  Op op;
};

// Every working operation except generate, which takes an attempt count.
const std::vector<Command> commands = {
    {"verify", tt_verify},
    {"validate", tt_validate},
    {"conflicts", tt_conflicts},
    {"problem-from-store", tt_problem_from_store},
    {"problem-from-exchange", tt_problem_from_exchange},
    {"solve-precheck", tt_solve_precheck},
    {"solve-score", tt_solve_score},
    {"solve", tt_solve},
    {"solve-moves", tt_solve_moves},
};

int usage() {
  std::fputs(
      "使い方: solnea-engine OPERATION [FILE]\n"
      "        solnea-engine generate [--attempts N] [FILE]\n"
      "        solnea-engine version\n"
      "OPERATION:",
      stderr);
  for (const Command& c : commands) std::fprintf(stderr, " %s", c.name);
  std::fputs("\n", stderr);
  return 2;
}

bool read_all(std::FILE* f, std::string& out) {
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  return !std::ferror(f);
}

bool read_input(const char* path, std::string& out) {
  if (path == nullptr) return read_all(stdin, out);
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "solnea-engine: %s: %s\n", path, std::strerror(errno));
    return false;
  }
  bool ok = read_all(f, out);
  std::fclose(f);
  if (!ok) std::fprintf(stderr, "solnea-engine: %s: 読み込みに失敗しました\n", path);
  return ok;
}

// Copies the input into engine memory as the calling protocol asks.
uint8_t* engine_buffer(const std::string& input) {
  uint8_t* buf = tt_alloc(static_cast<uint32_t>(input.size()));
  if (!input.empty()) std::memcpy(buf, input.data(), input.size());
  return buf;
}

int print_result() {
  std::fwrite(tt_result_ptr(), 1, tt_result_len(), stdout);
  std::fputc('\n', stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

bool parse_count(const char* text, uint32_t& out) {
  char* end = nullptr;
  errno = 0;
  unsigned long v = std::strtoul(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || v > 0xFFFFFFFFul) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

int run_generate(int argc, char** argv) {
  uint32_t attempts = 24;
  const char* path = nullptr;
  for (int i = 2; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--attempts") {
      if (i + 1 >= argc || !parse_count(argv[i + 1], attempts)) return usage();
      ++i;
    } else if (path == nullptr) {
      path = argv[i];
    } else {
      return usage();
    }
  }
  std::string input;
  if (!read_input(path, input)) return 1;
  tt_generate(engine_buffer(input), static_cast<uint32_t>(input.size()), attempts);
  return print_result();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string_view name = argv[1];
  if (name == "version") {
    if (argc != 2) return usage();
    std::printf("%d\n", tt_api_version());
    return 0;
  }
  if (name == "generate") return run_generate(argc, argv);
  for (const Command& c : commands) {
    if (name != c.name) continue;
    if (argc > 3) return usage();
    std::string input;
    if (!read_input(argc == 3 ? argv[2] : nullptr, input)) return 1;
    c.op(engine_buffer(input), static_cast<uint32_t>(input.size()));
    return print_result();
  }
  return usage();
}
