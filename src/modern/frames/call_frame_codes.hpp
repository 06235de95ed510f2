// DWARF's call-frame numbers as .eh_frame holds them: the DW_CFA operations
// gas writes for the .cfi_* directives, the advance forms with the distances
// each reaches, and the pointer encodings (DW_EH_PE_*) of a personality
// routine and an LSDA that NASM can write.
#pragma once

#include <array>
#include <cstdint>

namespace quorvex::modern {

namespace call_frame_op {
// An operation whose low six bits carry its operand.
inline constexpr std::uint8_t advance_loc = 0x40, offset = 0x80, restore = 0xc0;
inline constexpr std::uint8_t low_operand_limit = 0x3f;  // the largest operand those six bits hold
inline constexpr std::uint8_t nop = 0x00, advance_loc1 = 0x02, advance_loc2 = 0x03, advance_loc4 = 0x04,
                              offset_extended = 0x05, restore_extended = 0x06, undefined = 0x07,
                              same_value = 0x08, register_rule = 0x09, remember_state = 0x0a,
                              restore_state = 0x0b, def_cfa = 0x0c, def_cfa_register = 0x0d,
                              def_cfa_offset = 0x0e, offset_extended_sf = 0x11, def_cfa_sf = 0x12,
                              def_cfa_offset_sf = 0x13;
}  // namespace call_frame_op

// The forms of an advance of the location, smallest first: gas writes the
// first whose operand holds the distance (code alignment 1 on x86), and
// nothing for a distance of 0.
struct advance_form {
  std::uint8_t opcode;
  int operand_bytes;     // 0: the distance is in the opcode's low bits
  std::int64_t longest;  // the largest distance it holds
};
inline constexpr std::array<advance_form, 4> ADVANCE_FORMS = {{
    {call_frame_op::advance_loc, 0, call_frame_op::low_operand_limit},
    {call_frame_op::advance_loc1, 1, 0xff},
    {call_frame_op::advance_loc2, 2, 0xffff},
    {call_frame_op::advance_loc4, 4, 0xffffffff},
}};

namespace pointer_encoding {
inline constexpr std::uint8_t omit = 0xff;
// The value's form (the low four bits) NASM's dd and dq write: the address
// size, or four bytes unsigned or signed.
inline constexpr std::uint8_t absptr = 0x00, udata4 = 0x03, sdata4 = 0x0b;
inline constexpr std::uint8_t form_bits = 0x0f;
// What the value is relative to (bits 4-6): nothing, or its own place.
inline constexpr std::uint8_t pcrel = 0x10, application_bits = 0x70;
// The value is the address of the pointer.
inline constexpr std::uint8_t indirect = 0x80;
// An FDE's addresses: its own place plus four signed bytes.
inline constexpr std::uint8_t fde_addresses = pcrel | sdata4;
}  // namespace pointer_encoding

// The bytes of a value in an encoding NASM can write; 0 for one it cannot.
constexpr int encoded_size(std::uint8_t encoding, int address_size) {
  using namespace pointer_encoding;
  if ((encoding & application_bits) != 0 && (encoding & application_bits) != pcrel) return 0;
  switch (encoding & form_bits) {
    case absptr: return address_size;
    case udata4:
    case sdata4: return 4;
  }
  return 0;
}

}  // namespace quorvex::modern
