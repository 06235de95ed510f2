#include "modern/core/symbol_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::modern {
namespace {

std::vector<std::string> names_in_order(symbol_table& table) {
  std::vector<std::string> names;
  table.visit_in_order([&](std::string_view name, const symbol_facts&) { names.emplace_back(name); });
  return names;
}

// Names of every length up to well past two words, each differing from the
// next only in one byte, first, middle or last: the lookup reads names in
// words from both ends, and one of them must still tell each pair apart.
std::vector<std::string> near_names() {
  std::vector<std::string> names;
  for (std::size_t size = 1; size <= 40; ++size) {
    std::string base(size, 'a');
    names.push_back(base);
    for (std::size_t at : {std::size_t{0}, size / 2, size - 1}) {
      std::string changed = base;
      changed[at] = 'b';
      if (changed != names.back()) names.push_back(changed);
    }
  }
  return names;
}

TEST(SymbolTable, NearNamesAreDistinctAndKeepFirstUseOrder) {
  symbol_table table;
  std::vector<std::string> names = near_names();
  for (std::size_t i = 0; i < names.size(); ++i) table.at(names[i]).first_reference_line = static_cast<long>(i + 1);
  // A second sight finds each name's own facts, and makes nothing new.
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(table.at(names[i]).first_reference_line, static_cast<long>(i + 1)) << names[i];
  }
  EXPECT_EQ(names_in_order(table), names);
}

TEST(SymbolTable, FactsStayPutAsTheTableGrows) {
  symbol_table table;
  symbol_facts& first = table.at("first");
  first.global = true;
  std::vector<std::string> names;
  for (int i = 0; i < 5000; ++i) names.push_back("L" + std::to_string(i));
  for (const std::string& name : names) table.at(name).used = true;
  // The reference taken before thousands of names came still holds the facts.
  EXPECT_TRUE(first.global);
  EXPECT_EQ(&table.at("first"), &first);
  std::vector<std::string> in_order = names_in_order(table);
  ASSERT_EQ(in_order.size(), names.size() + 1);
  EXPECT_EQ(in_order.front(), "first");
  EXPECT_TRUE(std::equal(names.begin(), names.end(), in_order.begin() + 1));
}

// Numbered names share slot groups by all but their last digit: names that
// differ only there, or in how many digits they have, stay apart.
TEST(SymbolTable, NumberedNamesAreDistinct) {
  symbol_table table;
  std::vector<std::string> names;
  for (std::string_view prefix : {"", "L", ".L", ".LBB0_", "x9", "x09"}) {
    for (int i = 0; i < 1200; ++i) names.push_back(std::string(prefix) + std::to_string(i));
  }
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::string> distinct = names;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (std::size_t i = 0; i < names.size(); ++i) {
    symbol_facts& facts = table.at(names[i]);
    if (facts.first_reference_line == 0) facts.first_reference_line = static_cast<long>(i + 1);
  }
  std::vector<std::string> in_order = names_in_order(table);
  EXPECT_EQ(in_order.size(), distinct.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    long first = static_cast<long>(std::find(names.begin(), names.end(), names[i]) - names.begin()) + 1;
    ASSERT_EQ(table.at(names[i]).first_reference_line, first) << names[i];
  }
}

// A use waits a little before it is marked: whatever looks at the table next
// must see it as if it had not waited, in first-use order, with its first line.
TEST(SymbolTable, WaitingUsesAreSettledInOrderBeforeAnythingElse) {
  symbol_table table;
  std::string text = "early";
  table.note_use(text, 3);
  text = "overwritten";  // the name's text may be gone when the use is settled
  table.note_use("uncounted", 0);
  table.note_use("early", 5);
  std::string long_name(40, 'n');  // too long to wait: marked at once, still in its turn
  table.note_use(long_name, 6);
  std::vector<std::string> many;
  for (int i = 0; i < 40; ++i) many.push_back("m" + std::to_string(i));
  for (std::size_t i = 0; i < many.size(); ++i) table.note_use(many[i], static_cast<long>(10 + i));
  table.at("looked_up").defined = true;
  std::vector<std::string> expected = {"early", "uncounted", long_name};
  expected.insert(expected.end(), many.begin(), many.end());
  expected.push_back("looked_up");
  EXPECT_EQ(names_in_order(table), expected);
  EXPECT_TRUE(table.at("early").used);
  EXPECT_EQ(table.at("early").first_reference_line, 3);
  EXPECT_TRUE(table.at("uncounted").used);
  EXPECT_EQ(table.at("uncounted").first_reference_line, 0);
  EXPECT_EQ(table.at(long_name).first_reference_line, 6);
  EXPECT_EQ(table.at("m39").first_reference_line, 49);
  EXPECT_FALSE(table.at("looked_up").used);
  // The declarations see a use that is still waiting.
  table.note_use("last", 60);
  std::vector<std::string> lines;
  table.append_declarations(lines);
  EXPECT_EQ(lines.back(), "extern last");
}

// find answers for names met before (a waiting use among them) and adds none.
TEST(SymbolTable, FindLeavesNoEntryBehind) {
  symbol_table table;
  table.at("b").defined = true;
  table.note_use("a", 3);
  EXPECT_EQ(table.find("c"), nullptr);
  ASSERT_NE(table.find("a"), nullptr);
  EXPECT_TRUE(table.find("a")->used);
  EXPECT_FALSE(table.find("a")->defined);
  ASSERT_NE(table.find("b"), nullptr);
  EXPECT_TRUE(table.find("b")->defined);
  EXPECT_EQ(names_in_order(table), (std::vector<std::string>{"b", "a"}));
}

TEST(SymbolTable, AnEmptyNameIsANameLikeAnyOther) {
  symbol_table table;
  table.at("").used = true;
  table.at("x");
  EXPECT_TRUE(table.at("").used);
  EXPECT_FALSE(table.at("x").used);
  EXPECT_EQ(names_in_order(table), (std::vector<std::string>{"", "x"}));
}

TEST(SymbolTable, AnAliasTakesItsTargetsTypeAndSize) {
  symbol_table table;
  symbol_facts& target = table.at("target");
  target.defined = true;
  target.type = symbol_type::function;
  table.set_size("target", "8");
  table.set_alias("alias", "target");
  symbol_facts& alias = table.at("alias");
  alias.defined = alias.global = true;
  // An alias of a name not met before makes it, in its turn.
  table.set_alias("late_alias", "late_target");
  symbol_facts& late_alias = table.at("late_alias");
  late_alias.defined = late_alias.global = true;
  table.at("late_target").defined = true;
  std::vector<std::string> lines;
  table.append_declarations(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"global alias:function (8)", "global late_alias"}));
  EXPECT_EQ(names_in_order(table), (std::vector<std::string>{"target", "alias", "late_target", "late_alias"}));
}

}  // namespace
}  // namespace quorvex::modern
