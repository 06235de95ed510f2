#include "modern/instruction/instruction_cache.hpp"

#include <cstring>

#include "modern/instruction/instruction_text.hpp"
#include "modern/text/text_hash.hpp"

namespace quorvex::modern {

namespace {

// Passes each name on as it is noted, and keeps where it stands in the
// statement; a name that is not a piece of the statement, one too many, or a
// numeric local label reference makes the translation one not to keep.
class name_recorder final : public statement_context {
 public:
  name_recorder(statement_context& inner, std::string_view statement) : inner_(inner), statement_(statement) {}

  void note_use(std::string_view gas_name) override {
    inner_.note_use(gas_name);
    // Unsigned: a name before the statement lands far past its end.
    std::uintptr_t start = reinterpret_cast<std::uintptr_t>(gas_name.data()) -
                           reinterpret_cast<std::uintptr_t>(statement_.data());
    if (start > statement_.size() || gas_name.size() > statement_.size() - start || count_ == starts_.size()) {
      keepable_ = false;
      return;
    }
    starts_[count_] = static_cast<std::uint8_t>(start);
    sizes_[count_] = static_cast<std::uint8_t>(gas_name.size());
    ++count_;
  }
  const object_format& format() const override { return inner_.format(); }
  // "jmp 1b" names another label after each "1:": its text is not its translation.
  long numeric_label_instance(long number, bool forward) override {
    keepable_ = false;
    return inner_.numeric_label_instance(number, forward);
  }
  // The pass keeps its equ lines: a statement met again writes the same name.
  std::string equated_name(std::string_view nasm_expression) override { return inner_.equated_name(nasm_expression); }
  bool has_value(std::string_view gas_name) override { return inner_.has_value(gas_name); }
  // A name given a second value is written as the value the place takes.
  std::uint32_t value_instance(std::string_view gas_name) override {
    std::uint32_t instance = inner_.value_instance(gas_name);
    if (instance >= 2) keepable_ = false;
    return instance;
  }
  // A name without a value yet has one later: the mark is this place's.
  void mark_late_value(std::string_view gas_name, late_field field, nasm_text& out) override {
    std::size_t before = out.size();
    inner_.mark_late_value(gas_name, field, out);
    if (out.size() != before) keepable_ = false;
  }
  // Once noted, the pass keeps it: a statement met again need not note it.
  void note_got_relative() override { inner_.note_got_relative(); }
  // What gas knows of a difference depends on the lines before, not the text.
  bool difference_known(std::string_view plus, std::string_view minus) override {
    keepable_ = false;
    return inner_.difference_known(plus, minus);
  }
  // A name's mark names its entry, the same each time the statement comes.
  void mark_absolute_reference(std::string_view gas_name, nasm_text& out) override {
    inner_.mark_absolute_reference(gas_name, out);
  }
  void mark_rip_reference(std::string_view gas_name, bool past_start, nasm_text& out) override {
    inner_.mark_rip_reference(gas_name, past_start, out);
  }

  bool keepable() const { return keepable_; }
  std::size_t count() const { return count_; }
  const auto& starts() const { return starts_; }
  const auto& sizes() const { return sizes_; }

 private:
  statement_context& inner_;
  std::string_view statement_;
  bool keepable_ = true;
  std::size_t count_ = 0;
  std::array<std::uint8_t, instruction_cache::MAX_NAMES> starts_{};
  std::array<std::uint8_t, instruction_cache::MAX_NAMES> sizes_{};
};

}  // namespace

instruction_cache::instruction_cache() : slots_(new slot[SLOTS]()) {}

// Whether a kept length still holds: one that asked about names holds while
// none of them has a value.
bool instruction_cache::length_holds(const slot& kept, std::string_view statement, statement_context& ctx) {
  if (!kept.asked_names) return true;
  for (std::size_t i = 0; i < kept.name_count; ++i) {
    if (ctx.has_value(statement.substr(kept.name_starts[i], kept.name_sizes[i]))) return false;
  }
  return true;
}

// Whether a kept text still names what its names mean here: none of them has
// been given a second value since.
bool instruction_cache::names_hold(const slot& kept, std::string_view statement, statement_context& ctx) {
  for (std::size_t i = 0; i < kept.name_count; ++i) {
    if (ctx.value_instance(statement.substr(kept.name_starts[i], kept.name_sizes[i])) >= 2) return false;
  }
  return true;
}

void instruction_cache::append(std::string_view statement, statement_context& ctx, nasm_text& out,
                               written_instruction& written) {
  // An empty statement has the hash and size of a slot never filled.
  if (statement.empty() || statement.size() >= sizeof(slot::bytes)) {
    return append_instruction(statement, ctx, out, written);
  }
  std::uint32_t full_hash = text_hash(statement);
  slot& kept = slots_[full_hash & (SLOTS - 1)];
  std::uint16_t hash = static_cast<std::uint16_t>(full_hash >> 16);
  if (kept.hash == hash && same_text(statement, {kept.bytes.data(), kept.statement_size}) &&
      length_holds(kept, statement, ctx) && names_hold(kept, statement, ctx)) {
    for (std::size_t i = 0; i < kept.name_count; ++i) ctx.note_use(statement.substr(kept.name_starts[i], kept.name_sizes[i]));
    out.append({kept.bytes.data() + kept.statement_size, kept.text_size});
    written.length = {kept.least, kept.most};
    written.jump = static_cast<jump_kind>(kept.jump);
    written.target_at = kept.target_at;
    written.asked_names = kept.asked_names != 0;
    return;
  }
  std::size_t start = out.size();
  name_recorder recorder(ctx, statement);
  append_instruction(statement, recorder, out, written);
  std::string_view text = out.view().substr(start);
  if (!recorder.keepable() || statement.size() + text.size() > sizeof(slot::bytes) || written.length.most > 15) return;
  kept.hash = hash;
  kept.statement_size = static_cast<std::uint8_t>(statement.size());
  kept.text_size = static_cast<std::uint8_t>(text.size());
  std::memcpy(kept.bytes.data(), statement.data(), statement.size());
  std::memcpy(kept.bytes.data() + statement.size(), text.data(), text.size());
  kept.name_count = static_cast<std::uint8_t>(recorder.count());
  kept.name_starts = recorder.starts();
  kept.name_sizes = recorder.sizes();
  kept.least = written.length.least;
  kept.most = written.length.most;
  kept.jump = static_cast<std::uint8_t>(written.jump);
  kept.target_at = written.target_at;
  kept.asked_names = written.asked_names ? 1 : 0;
}

}  // namespace quorvex::modern
