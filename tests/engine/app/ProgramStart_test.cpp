/*
 * Starts small programs from the current folder and checks both the path they run under and the
 * refusals. The started shell script runs on its own, so the test learns its result from a file
 * the script writes, which WaitForNote polls for.
 */
#include "engine/app/ProgramStart.h"
#include "tests/support/Headless.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class ProgramStart : public kztest::Headless {
protected:
    // Waits (up to half a minute) for the started program to leave its note.
    std::string WaitForNote(const std::string& relative) {
        for (int i = 0; i < 3000; ++i) {
            const std::string note = ReadFile(relative);
            // The closing newline shows that echo has written its whole line; a file caught half
            // written is read again.
            if (!note.empty() && note.back() == '\n') return note;
            ::usleep(10'000);
        }
        return {};
    }
};

TEST_F(ProgramStart, StartsTheProgramByItsAbsolutePathInTheCurrentFolder) {
    // A folder name a shell would take apart must not matter.
    const std::string folder = Folder() + "/game folder; $(false)";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    WriteFile("game folder; $(false)/Starter", "#!/bin/sh\necho \"$0|$(pwd)\" > started.txt\n");
    ASSERT_EQ(::chmod((folder + "/Starter").c_str(), 0755), 0);

    ASSERT_TRUE(StartProgramInCurrentFolder("Starter"));
    // The script notes $0 and its working directory, so one line proves the absolute path and the
    // inherited folder together.
    EXPECT_EQ(WaitForNote("game folder; $(false)/started.txt"), folder + "/Starter|" + folder + "\n");
}

TEST_F(ProgramStart, FailsCleanlyWhenTheProgramIsMissingOrNotAProgram) {
    EXPECT_FALSE(StartProgramInCurrentFolder(kKeyConfigProgram));
    WriteFile("Bindwell", "not a program");
    EXPECT_FALSE(StartProgramInCurrentFolder(kKeyConfigProgram));
    // An empty or null name has to be refused with false as well.
    EXPECT_FALSE(StartProgramInCurrentFolder(""));
    EXPECT_FALSE(StartProgramInCurrentFolder(nullptr));
}

}  // namespace
