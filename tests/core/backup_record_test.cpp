#include "core/backup_record.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using teamops::rowName;

struct RecordCase {
    const char* label;
    int gameListLines;
    double interval;
    std::string expected;
};

class BackupRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(BackupRecord, CountsGamesAndTheNextReminder) {
    EXPECT_EQ(backupStatusLine(GetParam().gameListLines, rt::DateTime(2024, 3, 15, 19, 42, 10), "/b",
                               GetParam().interval),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BackupRecord,
    ::testing::Values(RecordCase{"TenGames", 30, 5, " 10 games: 3/15/2024 7:42:10 PM to /b next@   15"},
                      RecordCase{"IntervalZeroIsFive", 7, 0,
                                 " 2 games: 3/15/2024 7:42:10 PM to /b next@   7"},
                      RecordCase{"NoGames", 0, 3, " 0 games: 3/15/2024 7:42:10 PM to /b next@   3"},
                      RecordCase{"GamesRounded", 8, 1, " 3 games: 3/15/2024 7:42:10 PM to /b next@   4"}),
    rowName<RecordCase>);

class BackupRecordFile : public testkit::ProgramTest {};

TEST_F(BackupRecordFile, WritesOneCrLfLineOverTheOldRecordAndReadsItBack) {
    const std::string path = dataDir() + "Lions.bks";
    testkit::writeBytes(path, "old record\r\nsecond line\r\n");
    writeBackupRecord(path, " 2 games: 3/15/2024 7:42:10 PM to /b next@   7");
    EXPECT_EQ(testkit::readBytes(path), " 2 games: 3/15/2024 7:42:10 PM to /b next@   7\r\n");
    EXPECT_EQ(readBackupRecord(path), " 2 games: 3/15/2024 7:42:10 PM to /b next@   7");
}

TEST_F(BackupRecordFile, AMissingRecordRaisesFileNotFound) {
    try {
        readBackupRecord(dataDir() + "none.bks");
        FAIL() << "no error";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), rt::ErrFileNotFound);
    }
}

}  // namespace
