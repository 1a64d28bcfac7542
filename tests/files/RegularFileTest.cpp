/*
 * Checks that RegularFile::Read gives either the whole contents in Text or a refusal, with its
 * kind in Why and a message in Error. The refusal has to come before any reading, since a FIFO may
 * block and /dev/zero has no end.
 */
#include "platform/files/RegularFile.h"

#include "tests/files/FilesTestFolder.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

using Files::RegularFile;
using Failure = RegularFile::Failure;

class RegularFileTest : public FilesTestFolder {};

TEST_F(RegularFileTest, AnOrdinaryFileWithinTheLimitIsReadWhole) {
    WriteBytes("save.sav", std::string(70000, 'x') + "end");
    // The limit is inclusive: 70000 + 3 bytes are read under a limit of exactly 70003.
    const auto exact = RegularFile::Read(PathOf("save.sav"), 70003);
    ASSERT_TRUE(exact.Text) << exact.Error;
    EXPECT_EQ(exact.Text->size(), 70003u);
    EXPECT_EQ(exact.Text->substr(70000), "end");

    WriteBytes("empty", "");
    // A missing Text would not equal an empty string, so this tells an empty file from a refused
    // one.
    EXPECT_EQ(RegularFile::Read(PathOf("empty"), 0).Text, std::string());
}

TEST_F(RegularFileTest, WhatIsNoOrdinaryFileOfBoundedSizeIsRefusedBeforeReading) {
    WriteBytes("big", "12345");
    std::filesystem::create_directory(PathOf("folder"));
    ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0600), 0); // would block a plain reader for ever
    struct Case {
        std::filesystem::path Path;
        Failure Why;
        const char* Error;
    };
    // All are read with a limit of 4, so the five bytes of "big" are the smallest excess. The kind
    // of file is judged apart from its size: /dev/zero reports a size of 0 and would pass a size
    // check alone.
    const Case cases[] = {
        {PathOf("missing"), Failure::Missing, "does not exist"},
        {PathOf("folder"), Failure::NotRegular, "is not a regular file"},
        {PathOf("fifo"), Failure::NotRegular, "is not a regular file"},
        {"/dev/zero", Failure::NotRegular, "is not a regular file"},
        {PathOf("big"), Failure::TooLarge, "is larger than 4 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.string());
        const auto result = RegularFile::Read(c.Path, 4);
        EXPECT_FALSE(result.Text);
        EXPECT_EQ(result.Why, c.Why);
        EXPECT_NE(result.Error.find(c.Path.string()), std::string::npos) << result.Error;
        EXPECT_NE(result.Error.find(c.Error), std::string::npos) << result.Error;
    }
}

} // namespace
