/*
 * Compares two sets of record classes that register under the same names, one in zt and one in
 * zt::cmp. Pairs() looks every schema record up in the shared RecordTypeRegistry before and after
 * the second set registers, and both tests work on the resulting pointers. One test decodes the
 * same bytes with both classes and compares the printed text; the other compares field classes,
 * parents and IsA answers.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/RecordTypeRegistry.h"
#include "config/tests/SchemaRows.h"

// The generated classes under zt::cmp, built beside the committed ones.
namespace zt::cmp {
// The namespace keeps these apart from the functions of the same name in zt, so both sets can be
// linked into one program.
void RegisterConfRecords(RecordTypeRegistry& registry);
void RegisterConfRuntimeRecords(RecordTypeRegistry& registry);
}  // namespace zt::cmp

namespace zt {
namespace {

// Points at classes the pair does not own; a side stays null when the registry has no class of
// that name.
struct Pair {
    const RecordClass* committed = nullptr;
    const RecordClass* generated = nullptr;
};

// The order matters: both sets use one registry and the same names, so the committed pointers must
// be taken before the cmp functions register theirs.
std::map<std::string, Pair> Pairs() {
    std::map<std::string, Pair> pairs;
    auto& registry = RecordTypeRegistry::Instance();
    const auto messages = schemarows::RecordMessages();
    for (const auto* m : messages) pairs[schemarows::RegistryName(m)].committed = registry.Find(schemarows::RegistryName(m));
    cmp::RegisterConfRecords(registry);
    cmp::RegisterConfRuntimeRecords(registry);
    for (const auto* m : messages) pairs[schemarows::RegistryName(m)].generated = registry.Find(schemarows::RegistryName(m));
    return pairs;
}

// Starts from a fresh record each time, so the text shows defaults plus what the bytes set.
// Exceptions from reading pass to the caller.
std::string Decode(const RecordClass& type, const std::string& bytes) {
    auto record = type.create();
    record->MergeFromBytes(bytes);
    return record->ToString();
}

// Where the two differ, the committed class was wrong: it printed the stored
// vector lists where every other record prints the derived vector, and it read
// the occupation byte as a full int32.
const std::set<std::string> Explained = {"ConfRuntime.PBCreatePlayerBaseInfo", "ConfRuntime.PBCreatePlayerCameraInfo",
                                         "ConfRuntime.PBHuaJuanParamter", "ConfRuntime.PBSceneParamer",
                                         "ConfRuntime.PBCreatePlayerConfig"};

TEST(GeneratedRecordComparisonTest, EveryRecordDecodesAsTheCommittedClassDoes) {
    auto pairs = Pairs();
    int differences = 0;
    for (const auto* m : schemarows::RecordMessages()) {
        const std::string name = schemarows::RegistryName(m);
        const Pair& p = pairs[name];
        // Equal pointers mean the second registration did not take the name over, and comparing a
        // class with itself would prove nothing.
        if (!p.committed || !p.generated || p.committed == p.generated) {
            ADD_FAILURE() << name << ": committed " << p.committed << " generated " << p.generated;
            continue;
        }
        // An empty row, one with every field set, and that row with an unknown field behind it.
        // The tag bytes f8 3f give 0x78 + (0x3f << 7) = 8184, which is field 1023 as a varint, and
        // 07 is its value.
        for (const std::string& row : {std::string(), schemarows::FullRow(m), schemarows::FullRow(m) + "\xf8\x3f\x07"}) {
            std::string a, b;
            // A throw becomes text too, so two classes that reject a row with the same message
            // count as equal.
            try {
                a = Decode(*p.committed, row);
            } catch (const std::exception& e) {
                a = std::string("throws ") + e.what();
            }
            try {
                b = Decode(*p.generated, row);
            } catch (const std::exception& e) {
                b = std::string("throws ") + e.what();
            }
            // Explained records are still looked up and decoded; only a difference in their text
            // is let through.
            if (a != b && !Explained.count(name)) {
                ++differences;
                ADD_FAILURE() << name << "\n committed: " << a << "\n generated: " << b;
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(GeneratedRecordComparisonTest, EveryRecordAnswersTheClassTestAsTheCommittedClassDoes) {
    auto pairs = Pairs();
    std::vector<Pair> all;
    for (const auto& [name, p] : pairs)
        if (p.committed && p.generated) all.push_back(p);
    for (const Pair& a : all) {
        // Names are compared because the two sides may hold different class objects for one
        // record. As sets, they ignore order and repeats.
        std::set<std::string> heldA, heldB;
        for (const RecordClass* c : a.committed->fieldClasses()) heldA.insert(c->name);
        for (const RecordClass* c : a.generated->fieldClasses()) heldB.insert(c->name);
        EXPECT_EQ(heldA, heldB) << a.committed->name;
        EXPECT_STREQ(a.committed->parent->name, a.generated->parent->name) << a.committed->name;
        // Each side is asked only about classes of its own set. IsA has a direction, so the loop
        // takes every ordered pair, including a class with itself.
        for (const Pair& b : all)
            if (a.committed->IsA(*b.committed) != a.generated->IsA(*b.generated))
                ADD_FAILURE() << a.committed->name << " IsA " << b.committed->name;
    }
}

}  // namespace
}  // namespace zt
