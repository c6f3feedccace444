#include "host/logs/contest_period.h"

#include <gtest/gtest.h>

#include "host/logs/log_warnings.h"

namespace sptdc::host {

namespace {

QsoTime At(int day, int hour, int minute) {
  QsoTime time;
  time.state = QsoTime::kValid;
  time.hasDate = true;
  time.date = CivilDate{2024, 12, day};
  time.second = hour * 3600 + minute * 60;
  return time;
}

// Minutes after 2024-12-28 16:00.
QsoTime After(int minutes) {
  const int total = 16 * 60 + minutes;
  return At(28 + total / 1440, total % 1440 / 60, total % 60);
}

// QSOs numbered from 1 in the order given.
std::vector<LogQso> Qsos(const std::vector<QsoTime>& times) {
  std::vector<LogQso> qsos;
  for (const QsoTime& time : times) {
    qsos.emplace_back();
    qsos.back().number = qsos.size();
    qsos.back().time = time;
  }
  return qsos;
}

TEST(ContestPeriodTest, TheDayWhosePeriodHoldsTheMostQsos) {
  ContestPeriod period;
  // Two QSOs in the period from the 28th, three in that from the 29th (one
  // of them early on the 30th); the 28th's morning belongs to the 27th's.
  ASSERT_TRUE(FindContestPeriod(
      Qsos({At(28, 10, 0), At(28, 15, 0), At(29, 14, 59), At(29, 15, 0), At(29, 23, 0), At(30, 14, 59)}),
      nullptr, &period));
  EXPECT_EQ(TimeText(period.start), "2024-12-29 1500");
  EXPECT_EQ(TimeText(period.end), "2024-12-30 1500");

  ASSERT_TRUE(FindContestPeriod(Qsos({At(29, 16, 0), At(28, 16, 0)}), nullptr, &period));
  EXPECT_EQ(TimeText(period.start), "2024-12-28 1500") << "the earlier of equals";

  QsoTime missing;
  EXPECT_FALSE(FindContestPeriod(Qsos({missing}), nullptr, &period));
  const QsoTime start = At(28, 21, 30);
  ASSERT_TRUE(FindContestPeriod(Qsos({missing}), &start, &period));
  EXPECT_EQ(TimeText(period.end), "2024-12-29 2130");
}

TEST(ContestPeriodTest, OutsideFromItsEndOnAndBeforeItsStart) {
  ContestPeriod period;
  const QsoTime start = At(28, 15, 0);
  ASSERT_TRUE(FindContestPeriod({}, &start, &period));
  QsoTime unreadable;
  unreadable.state = QsoTime::kUnreadable;
  const std::vector<LogQso> qsos =
      Qsos({At(28, 14, 59), At(28, 15, 0), At(29, 14, 59), At(29, 15, 0), unreadable});
  EXPECT_EQ(QsosOutsidePeriod(qsos, period), (std::vector<std::size_t>{1, 4}));
}

TEST(ContestPeriodTest, OperatingTimeCountsGapsShorterThanThirtyMinutes) {
  ContestPeriod period;
  const QsoTime start = At(28, 15, 0);
  ASSERT_TRUE(FindContestPeriod({}, &start, &period));
  // 29 minutes count, 30 are off time; a QSO outside the period is not walked.
  OperatingTime time = OperatingTimeOf(
      Qsos({At(28, 14, 0), At(28, 16, 0), At(28, 16, 29), At(28, 16, 59), At(28, 17, 28)}), period);
  EXPECT_EQ(time.seconds, 58 * 60);
  EXPECT_TRUE(time.pastLimit.empty());

  // 29 gaps of 29 minutes are 841 minutes: the 30th QSO is the first beyond
  // 14 hours, and every later one too, off time or not.
  std::vector<QsoTime> times;
  for (int i = 0; i < 31; ++i) times.push_back(After(i * 29));
  times.push_back(After(30 * 29 + 60));
  time = OperatingTimeOf(Qsos(times), period);
  EXPECT_EQ(time.seconds, 30 * 29 * 60);
  EXPECT_EQ(time.pastLimit, (std::vector<std::size_t>{30, 31, 32}));

  // Exactly 14 hours is not beyond them.
  times.resize(29);
  times.push_back(After(28 * 29 + 28));  // 812 minutes, and 28 more
  time = OperatingTimeOf(Qsos(times), period);
  EXPECT_EQ(time.seconds, 840 * 60);
  EXPECT_TRUE(time.pastLimit.empty());
}

}  // namespace

}  // namespace sptdc::host
