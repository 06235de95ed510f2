// The modern pass alone, for the object comparison: INPUT.s -> OUTPUT.asm
// (the declarations, then the text), no header, no assembler run.
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "base/settings.hpp"
#include "lex/sink.hpp"
#include "lex/source.hpp"
#include "modern/pass/convert_file.hpp"
#include "modern/formats/format_registry.hpp"
#include "modern/pass/own_section_branches.hpp"

int main(int argc, char** argv) {
  using namespace quorvex;
  if (argc != 3) {
    std::fputs("usage: modern_convert INPUT.s OUTPUT.asm\n", stderr);
    return 1;
  }
  msg_stream = stderr;
  try {
    std::FILE* input = open_or_throw(argv[1], "rb");
    std::string text;
    modern::conversion_result result;
    {
      // Both stream objects end with this block, before the file is closed and text is used.
      source in(input, argv[1]);
      sink out(text);
      result = modern::convert_file(in, out, modern::ELF32, argv[1]);
      out.flush();
    }
    std::fclose(input);
    if (modern::needs_mending(result)) {
      // The second pass reads text while it writes, so it needs a string of its own, which
      // replaces text afterwards.
      std::string mended;
      sink out(mended);
      modern::copy_mending_branches(text, out, result.plain_plt_branch_targets, result.jump_targets,
                                    result.symbol_choices);
      out.flush();
      text = std::move(mended);
    }
    // Opened after the conversion, so input that fails to convert leaves an existing output file
    // as it was.
    std::FILE* output = open_or_throw(argv[2], "wb");
    std::string head;
    for (const modern::dropped_lines& kind : result.dropped) {
      head += "; dropped " + std::string(kind.kind) + ": " + std::to_string(kind.lines) + '\n';
    }
    for (const std::string& line : result.declarations) head += line + '\n';
    // The order matters: head goes before the text, and fclose comes last because buffered bytes
    // may fail to be written only then.
    if (std::fwrite(head.data(), 1, head.size(), output) != head.size() ||
        std::fwrite(text.data(), 1, text.size(), output) != text.size() || std::fclose(output) != 0) {
      throw_file_error("writing", argv[2], errno);
    }
  } catch (const fatal_error& fatal) {
    print_fatal(fatal);
    // A fatal error passes on its own status, while an open_error gives 255.
    return fatal.status;
  } catch (const open_error& failure) {
    print_open_error(failure);
    return 255;
  }
  return 0;
}
