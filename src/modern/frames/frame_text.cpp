#include "modern/frames/frame_text.hpp"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "modern/frames/cie_sharing.hpp"
#include "modern/text/decimal.hpp"
#include "modern/text/leb128.hpp"

namespace quorvex::modern {

namespace {

// gas pads every CIE and FDE, its length word included, to four bytes, and
// the last FDE to the section's alignment, the size of an address; on
// x86-64 that end depends on where the FDE starts, so NASM aligns it.
constexpr std::int64_t ENTRY_ALIGNMENT = 4;
constexpr std::int64_t LENGTH_WORD = 4;
// The CIE's fixed words: its id (0 in .eh_frame) and version (1), and the
// code alignment factor (1 on x86).
constexpr int CIE_VERSION = 1;
constexpr int CODE_ALIGNMENT = 1;

// One "db" line of items, ended before any other line.
class byte_line {
 public:
  explicit byte_line(nasm_text& out) : out_(out) {}
  ~byte_line() { end(); }
  byte_line(const byte_line&) = delete;
  byte_line& operator=(const byte_line&) = delete;
  // Starts an item, for the caller to append.
  nasm_text& item() {
    out_ += open_ ? ", " : "db ";
    open_ = true;
    return out_;
  }
  void number(std::int64_t value) { append_decimal(item(), value); }
  void end() {
    if (open_) out_ += '\n';
    open_ = false;
  }

 private:
  nasm_text& out_;
  bool open_ = false;
};

std::int64_t leb128_size(std::int64_t value, bool is_signed) {
  std::int64_t size = 0;
  for_each_leb128_byte(value, is_signed, [&size](std::uint8_t) { ++size; });
  return size;
}

std::int64_t padding(std::int64_t size, std::int64_t boundary) { return (boundary - size % boundary) % boundary; }

void append_label(nasm_text& out, std::uint32_t number) {
  out += "??";
  append_decimal(out, number);
}

// The distance of an advance as NASM text, "(??TO-??FROM)".
void append_distance(nasm_text& out, const frame_advance& advance) {
  out += '(';
  append_label(out, advance.to);
  out += '-';
  append_label(out, advance.from);
  out += ')';
}

// Bytes of one advance form: the opcode (with the distance in its low bits
// for the first form) and its operand's bytes.
void append_form(byte_line& line, std::size_t form, const frame_advance& advance) {
  const advance_form& row = ADVANCE_FORMS[form];
  if (row.operand_bytes == 0) {
    nasm_text& out = line.item();
    append_decimal(out, row.opcode);
    out += '+';
    append_distance(out, advance);
    return;
  }
  line.number(row.opcode);
  for (int byte = 0; byte < row.operand_bytes; ++byte) {
    nasm_text& out = line.item();
    if (byte == 0) {
      append_distance(out, advance);
    } else {
      out += '(';
      append_distance(out, advance);
      out += ">>";
      append_decimal(out, 8 * byte);
      out += ')';
    }
    out += "&255";
  }
}

// The one form of an advance whose form is known, or -1 (none needed: -2).
int known_form(const frame_advance& advance) {
  if (advance.forms == 1) return -2;
  if (std::popcount(advance.forms) != 1) return -1;
  return std::countr_zero(advance.forms) - 1;
}

// Appends the advance with a "times" line for each form it may need.
void append_open_advance(nasm_text& out, const frame_advance& advance) {
  std::int64_t shorter = 0;
  for (std::size_t form = 0; form < ADVANCE_FORMS.size(); ++form) {
    std::int64_t longest = ADVANCE_FORMS[form].longest;
    if ((advance.forms & (2u << form)) != 0) {
      out += "times (";
      append_distance(out, advance);
      out += '>';
      append_decimal(out, shorter);
      if (form + 1 < ADVANCE_FORMS.size()) {
        out += " && ";
        append_distance(out, advance);
        out += "<=";
        append_decimal(out, longest);
      }
      out += ") ";
      byte_line line(out);
      append_form(line, form, advance);
    }
    shorter = longest;
  }
}

// The bytes of an FDE's program (what its CIE does not hold), or -1 when a
// form is left to NASM.
std::int64_t program_size(const frame_table& table, const frame_procedure& procedure, std::uint32_t start) {
  std::int64_t size = procedure.program_end - start;
  for (std::uint32_t i = procedure.advance_begin; i < procedure.advance_end; ++i) {
    int form = known_form(table.advances()[i]);
    if (form == -1) return -1;
    if (form >= 0) size += 1 + ADVANCE_FORMS[static_cast<std::size_t>(form)].operand_bytes;
  }
  return size;
}

void append_program(const frame_table& table, const frame_procedure& procedure, std::uint32_t start,
                    nasm_text& out, std::int64_t zeros) {
  byte_line line(out);
  std::string_view bytes = table.bytes();
  std::uint32_t at = start;
  auto bytes_up_to = [&](std::uint32_t end) {
    for (; at < end; ++at) line.number(static_cast<unsigned char>(bytes[at]));
  };
  for (std::uint32_t i = procedure.advance_begin; i < procedure.advance_end; ++i) {
    const frame_advance& advance = table.advances()[i];
    bytes_up_to(advance.at);
    int form = known_form(advance);
    if (form >= 0) {
      append_form(line, static_cast<std::size_t>(form), advance);
    } else if (form == -1) {
      line.end();
      append_open_advance(out, advance);
    }
  }
  bytes_up_to(procedure.program_end);
  for (std::int64_t i = 0; i < zeros; ++i) line.number(call_frame_op::nop);
}

// "dd VALUE" for an encoded pointer, "-$" after it for a PC-relative one.
void append_pointer(nasm_text& out, std::uint8_t encoding, std::string_view value, int address_size) {
  out += encoded_size(encoding, address_size) == 8 ? "dq " : "dd ";
  out += value;
  if ((encoding & pointer_encoding::application_bits) == pointer_encoding::pcrel) out += "-$";
  out += '\n';
}

void append_cie(const frame_table& table, const frame_procedure& procedure, const x86::machine& machine,
                const std::string& label, nasm_text& out) {
  using namespace pointer_encoding;
  bool personality = procedure.personality_encoding != omit;
  bool lsda = procedure.lsda_encoding != omit;
  std::string augmentation = "z";
  if (personality) augmentation += 'P';
  if (lsda) augmentation += 'L';
  augmentation += 'R';
  if (procedure.signal_frame) augmentation += 'S';
  std::int64_t augmentation_size = 1 + (lsda ? 1 : 0);
  if (personality) augmentation_size += 1 + encoded_size(procedure.personality_encoding, machine.address_size);
  std::string_view initial =
      table.bytes().substr(procedure.program_begin, procedure.initial_end - procedure.program_begin);
  std::int64_t length = 4 + 1 + static_cast<std::int64_t>(augmentation.size()) + 1 + leb128_size(CODE_ALIGNMENT, false) +
                        leb128_size(machine.data_alignment, true) + 1 + leb128_size(augmentation_size, false) +
                        augmentation_size + static_cast<std::int64_t>(initial.size());
  std::int64_t zeros = padding(LENGTH_WORD + length, ENTRY_ALIGNMENT);
  out += label;
  out += ": dd ";
  append_decimal(out, length + zeros);
  out += ", 0\n";
  byte_line line(out);
  line.number(CIE_VERSION);
  nasm_text& quoted = line.item();
  quoted += '"';
  quoted += augmentation;
  quoted += '"';
  line.number(0);
  for_each_leb128_byte(CODE_ALIGNMENT, false, [&line](std::uint8_t byte) { line.number(byte); });
  for_each_leb128_byte(machine.data_alignment, true, [&line](std::uint8_t byte) { line.number(byte); });
  line.number(procedure.return_column);
  for_each_leb128_byte(augmentation_size, false, [&line](std::uint8_t byte) { line.number(byte); });
  if (personality) {
    line.number(procedure.personality_encoding);
    line.end();
    append_pointer(out, procedure.personality_encoding, table.personality(procedure.personality),
                   machine.address_size);
  }
  if (lsda) line.number(procedure.lsda_encoding);
  line.number(fde_addresses);
  for (char byte : initial) line.number(static_cast<unsigned char>(byte));
  for (std::int64_t i = 0; i < zeros; ++i) line.number(call_frame_op::nop);
}

// start: where the program goes on past the CIE's part.
void append_fde(const frame_table& table, const frame_procedure& procedure, const std::string& cie,
                std::uint32_t start, bool last, directive_context& p) {
  nasm_text& out = p.out();
  const x86::machine& machine = *p.format().machine;
  std::int64_t alignment = last ? machine.address_size : ENTRY_ALIGNMENT;
  std::int64_t lsda_size = procedure.lsda_encoding == pointer_encoding::omit
                               ? 0
                               : encoded_size(procedure.lsda_encoding, machine.address_size);
  std::int64_t program = program_size(table, procedure, start);
  // The CIE pointer, the address and length of the code, the augmentation.
  std::int64_t fixed = 4 + 4 + 4 + 1 + lsda_size;
  std::string end;
  std::int64_t zeros = 0;
  if (program >= 0 && alignment == ENTRY_ALIGNMENT) {
    zeros = padding(LENGTH_WORD + fixed + program, alignment);
    out += "dd ";
    append_decimal(out, fixed + program + zeros);
  } else {
    end = p.generated_label();
    out += "dd ";
    out += end;
    out += "-$-4";
  }
  out += ", $+4-";
  out += cie;
  out += "\ndd ";
  append_label(out, procedure.start);
  out += "-$\ndd ";
  append_label(out, procedure.end);
  out += '-';
  append_label(out, procedure.start);
  out += "\ndb ";
  append_decimal(out, lsda_size);
  out += '\n';
  if (lsda_size > 0) append_pointer(out, procedure.lsda_encoding, procedure.lsda, machine.address_size);
  append_program(table, procedure, start, out, zeros);
  if (!end.empty()) {
    out += "align ";
    append_decimal(out, alignment);
    out += ", db 0\n";
    out += end;
    out += ":\n";
  }
}

// gas's name for the frames of a link-once section: its name from the first
// '$', or the first '.' after its start, whichever comes first (".text$f":
// "$f"); nothing without either.
std::string_view frame_section_suffix(std::string_view section) {
  std::size_t dollar = section.find('$');
  std::size_t dot = section.empty() ? std::string_view::npos : section.find('.', 1);
  std::size_t from = std::min(dollar, dot);
  return from == std::string_view::npos ? std::string_view() : section.substr(from);
}

}  // namespace

void append_eh_frame(const frame_table& table, directive_context& p) {
  std::span<const frame_procedure> procedures = table.procedures();
  const x86::machine& machine = *p.format().machine;
  const object_family& family = *p.format().family;
  nasm_text& out = p.out();
  // As gas writes them: the frames of a procedure in a COFF link-once
  // section in a section of their own with their own CIEs (".text$f" has
  // ".eh_frame$f"), which the linker keeps or drops with the code; the
  // section of the first procedure not written yet, with all of its
  // procedures, then the next.
  std::vector<bool> written(procedures.size());
  for (std::size_t first = 0; first < procedures.size(); ++first) {
    if (written[first]) continue;
    std::uint32_t link_once_section = procedures[first].link_once_section;
    std::size_t last = first;
    for (std::size_t i = first; i < procedures.size(); ++i) {
      if (procedures[i].link_once_section == link_once_section) last = i;
    }
    out.append(family.eh_frame_section);
    if (link_once_section != 0) out.append(frame_section_suffix(p.sections().at(link_once_section - 1).name));
    out.append(family.eh_frame_attributes);
    append_decimal(out, machine.address_size);
    out += '\n';
    cie_sharing sharing;
    std::vector<std::string> cies;
    for (std::size_t i = first; i <= last; ++i) {
      const frame_procedure& procedure = procedures[i];
      if (procedure.link_once_section != link_once_section) continue;
      written[i] = true;
      cie_sharing::choice cie = sharing.select(table, procedure);
      if (cie.is_new) {
        cies.push_back(p.generated_label());
        append_cie(table, procedure, machine, cies.back(), out);
      }
      append_fde(table, procedure, cies[cie.index], cie.program_start, i == last, p);
    }
  }
}

}  // namespace quorvex::modern
