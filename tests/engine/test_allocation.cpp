// Choosing a reading works on static data only: no allocation on that path.
#include "engine/SignTable.h"
#include "engine/SunSign.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

// Replaces the global allocation function so that each request adds one to the counter. A
// zero-size request asks malloc for one byte, so a usable pointer still comes back. A failed
// malloc throws std::bad_alloc.
void *operator new(std::size_t size)
{
    ++allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Memory from the replaced operator new comes from malloc, so it is released with std::free.
void operator delete(void *memory) noexcept
{
    std::free(memory);
}

// The sized form ignores the size and frees the same way as the unsized form.
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

TEST(ReadingPath, AllocatesNothing)
{
    const char *months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    // The snapshot is taken after the month array exists, so only the loop is counted.
    const long before = allocations.load();
    std::size_t found = 0;
    for (const char *month : months) {
        for (int day = 1; day <= 31; ++day) {
            const auto choice = modZelvane::SelectSunSign(month, day);
            // Each of the three checks adds one when it succeeds. Full success gives 12 × 31 × 3 =
            // 1116.
            found += modZelvane::FindSign(choice.sign).has_value();
            found += modZelvane::FindRemedy(choice.remedy).has_value();
            // Month position 0 is January, so every day position 0 to 30 is a real date and is
            // expected to be Accepted.
            found += modZelvane::ValidateBirthDate("Ann", 0, day - 1, "1980") ==
                     modZelvane::DateCheck::Accepted;
        }
    }
    EXPECT_EQ(allocations.load(), before);
    EXPECT_EQ(found, 12u * 31u * 3u);
    // The count does see allocations.
    void *probe = ::operator new(8); // a call, unlike a new-expression, is never left out
    ::operator delete(probe);
    EXPECT_EQ(allocations.load(), before + 1);
}
