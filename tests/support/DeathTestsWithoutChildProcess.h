#pragma once
// Included before every test source of the node build (WebAssembly has no child process, so
// GoogleTest has no death tests there): EXPECT_DEATH and ASSERT_DEATH compile as skipped checks,
// so the suites build unchanged. The node run filters the death test suites out as well.

#include <gtest/gtest.h>

#if !GTEST_HAS_DEATH_TEST
#ifndef EXPECT_DEATH
#define EXPECT_DEATH(statement, matcher) EXPECT_DEATH_IF_SUPPORTED(statement, matcher)
#endif
#ifndef ASSERT_DEATH
#define ASSERT_DEATH(statement, matcher) ASSERT_DEATH_IF_SUPPORTED(statement, matcher)
#endif
#endif
