// A quiz question comes from the data folder: whatever its bytes, a question the game takes
// (one without a bad value, which ends the game by design) plays in a quiz without a stage or
// heroes on the virtual clock: the event index never leaves the event table and its one place
// past the end, and the quiz ends exactly 61 steps after its answer.
#include "platform/Platform.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/SceneScript.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool Taken(std::string_view bytes) {
    SceneScriptReader reader(bytes, kQuizScriptRules);
    ScriptCommand c;
    while (reader.Next(c)) {
    }
    return reader.Fault().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        const std::string folder = "/tmp/kz_quizfile_fuzz." + std::to_string(::getpid());
        std::filesystem::create_directories(folder + "/Data/Random");
        platform::test::UseVirtualClock(true);
        return ::chdir(folder.c_str()) == 0;
    }();
    if (!ready) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!Taken(bytes)) return 0;
    std::ofstream("Data/Random/Data00.qz", std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                                    static_cast<std::streamsize>(size));

    CKZQuiz quiz;
    quiz.Create(nullptr);
    quiz.m_nQuestion = 0;
    quiz.LoadQuiz();
    Check(quiz.m_bLoaded == 1);
    Check(quiz.m_Script.EventCount() <= QUIZ_TABLE_SIZE);
    // The question plays for a while (the last byte says how long), then Enter answers it.
    const int before = size ? data[size - 1] : 0;
    for (int step = 0; step < before; ++step) {
        platform::test::AdvanceClock(33.3);
        Check(quiz.Update() == 1);
        quiz.Render();
        Check(quiz.m_nEventIndex >= 0 && quiz.m_nEventIndex <= QUIZ_TABLE_SIZE);
    }
    quiz.OnKeyDown(nullptr, WM_KEYDOWN, VK_RETURN, 0);
    for (int step = 1; step <= QUIZ_RESULT_STEPS + 1; ++step) {
        platform::test::AdvanceClock(33.3);
        Check(quiz.Update() == (step <= QUIZ_RESULT_STEPS ? 1 : 0));
        Check(quiz.m_nEventIndex >= 0 && quiz.m_nEventIndex <= QUIZ_TABLE_SIZE);
    }
    return 0;
}
