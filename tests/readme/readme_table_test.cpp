// The README's table of programs ("## The programs") lists every program
// headless-calc knows exactly once, under the English title its window
// shows, and no program that does not exist.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "program_table.h"

namespace {

struct table_row {
    std::string name, title;
};

std::string trim(const std::string &s)
{
    const size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The rows of the table under the heading "## The programs": the first two
// cells of every "| ... |" line but the header and its rule.
std::vector<table_row> readme_rows(std::istream &in)
{
    std::vector<table_row> rows;
    std::string line;
    bool inSection = false, header = true;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## The programs";
            continue;
        }
        if (!inSection || line.rfind("|", 0) != 0)
            continue;
        std::vector<std::string> cells;
        size_t from = 1;
        for (size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
            cells.push_back(trim(line.substr(from, bar - from)));
        if (header) {  // the header line, then its rule
            if (line.rfind("|---", 0) == 0)
                header = false;
            continue;
        }
        if (cells.size() >= 2)
            rows.push_back({cells[0], cells[1]});
    }
    return rows;
}

// What is wrong with the table against the registry, one line a fault.
std::vector<std::string> table_faults(const std::vector<table_row> &rows)
{
    std::vector<std::string> faults;
    std::map<std::string, int> seen;
    std::map<std::string, const calculator_desc *> registry;
    for (const program_entry *p = g_programs; p->name; p++)
        registry[p->name] = p->desc;
    for (const table_row &r : rows) {
        if (++seen[r.name] == 2)
            faults.push_back(r.name + " is listed twice");
        auto it = registry.find(r.name);
        if (it == registry.end())
            faults.push_back(r.name + " is not a program");
        else if (r.title != it->second->ltTitle.eng)
            faults.push_back(r.name + ": title \"" + r.title + "\", the window shows \"" +
                             it->second->ltTitle.eng + "\"");
    }
    for (const auto &[name, desc] : registry)
        if (!seen.count(name))
            faults.push_back(name + " is missing from the table");
    return faults;
}

TEST(ReadmeTable, ListsEveryProgramOnceUnderItsTitle)
{
    std::ifstream in(README_PATH);
    ASSERT_TRUE(in) << README_PATH;
    const std::vector<table_row> rows = readme_rows(in);
    ASSERT_FALSE(rows.empty()) << "no table under \"## The programs\"";
    for (const std::string &f : table_faults(rows))
        ADD_FAILURE() << f;
}

// The check itself: a table with a row removed, a row twice, a wrong title
// or an unknown name is refused.
TEST(ReadmeTable, RefusesAnAlteredTable)
{
    std::vector<table_row> whole;
    for (const program_entry *p = g_programs; p->name; p++)
        whole.push_back({p->name, p->desc->ltTitle.eng});
    ASSERT_GE(whole.size(), 2u);
    EXPECT_TRUE(table_faults(whole).empty());

    std::vector<table_row> t = whole;
    t.pop_back();
    EXPECT_EQ(table_faults(t), std::vector<std::string>{whole.back().name + " is missing from the table"});

    t = whole;
    t.push_back(whole.front());
    EXPECT_EQ(table_faults(t), std::vector<std::string>{whole.front().name + " is listed twice"});

    t = whole;
    t.front().title += "s";
    EXPECT_EQ(table_faults(t).size(), 1u);

    t = whole;
    t.push_back({"NOSUCH", "No Such Program"});
    EXPECT_EQ(table_faults(t), std::vector<std::string>{"NOSUCH is not a program"});
}

}  // namespace
