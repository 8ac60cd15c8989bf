// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/result.h"

#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

namespace tonvista::midigen {
namespace {

// Checks how utils::Result carries a value or a reason, first with QString as the reason and at
// the end with the default reason type. half() supplies both outcomes: 8 gives the value 4, and 7
// gives the reason "7 is odd". Further tests take a value that can only be moved and results that
// hold no value at all.
utils::Result<int, QString> half(int number)
{
    if (number % 2 != 0)
        return utils::Failure{QStringLiteral("%1 is odd").arg(number)};
    return number / 2;
}

TEST(Result, CarriesTheValueOrTheReason)
{
    const utils::Result<int, QString> even = half(8);
    ASSERT_TRUE(even.ok());
    EXPECT_TRUE(static_cast<bool>(even));
    EXPECT_EQ(*even, 4);
    EXPECT_EQ(even.valueOr(-1), 4);
    // The reason may be asked for on success too, and is then empty.
    EXPECT_TRUE(even.reason().isEmpty());

    const utils::Result<int, QString> odd = half(7);
    EXPECT_FALSE(odd.ok());
    EXPECT_FALSE(static_cast<bool>(odd));
    EXPECT_EQ(odd.valueOr(-1), -1);
    EXPECT_EQ(odd.reason(), QStringLiteral("7 is odd"));
}

TEST(Result, HandsOnAValueThatOnlyMoves)
{
    utils::Result<std::unique_ptr<int>> made = std::make_unique<int>(5);
    ASSERT_TRUE(made.ok());
    // A unique_ptr cannot be copied, so value() has to be called on an rvalue to move the pointer
    // out.
    const std::unique_ptr<int> taken = std::move(made).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

TEST(Result, StatusIsSuccessOrTheReason)
{
    const utils::Result<void, QString> done;
    EXPECT_TRUE(done.ok());
    EXPECT_TRUE(done.reason().isEmpty());

    // A failure without words is still a failure.
    for (const QString& reason : {QStringLiteral("the disk is full"), QString()}) {
        SCOPED_TRACE(reason.toStdString());
        const utils::Result<void, QString> failed = utils::Failure{reason};
        // In the second round the reason is empty, as it is on success, so ok() cannot be derived
        // from the reason.
        EXPECT_FALSE(failed.ok());
        EXPECT_FALSE(static_cast<bool>(failed));
        EXPECT_EQ(failed.reason(), reason);
    }
}

// By default the reason is a code with the arguments its words name, a wrapped reason among them.
TEST(Result, TheDefaultReasonIsACodeWithItsArguments)
{
    const utils::Status done;
    EXPECT_TRUE(done.reason().empty());

    const utils::Status failed = utils::Failure{utils::ReasonCode::WavTooLong};
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.reason(), utils::Reason(utils::ReasonCode::WavTooLong));

    const utils::Reason unwritten = utils::writeError(std::string("/tmp/a"), utils::Reason(utils::ReasonCode::Errno, ENOSPC));
    EXPECT_EQ(unwritten.code(), utils::ReasonCode::CannotWrite);
    EXPECT_EQ(unwritten.text(), "/tmp/a");
    EXPECT_EQ(unwritten.cause(), utils::Reason(utils::ReasonCode::Errno, ENOSPC));
    // The chain ends here: the errno reason was built without a cause.
    EXPECT_TRUE(unwritten.cause().cause().empty());
    // Code and path are equal and only the errno of the cause differs, so the comparison has to
    // include the cause.
    EXPECT_NE(unwritten, utils::writeError(std::string("/tmp/a"), utils::Reason(utils::ReasonCode::Errno, EACCES)));
}

} // namespace
} // namespace tonvista::midigen
