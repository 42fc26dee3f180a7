/*
 * Saves pictures of the running scene to a folder that the environment names, and leaves the game
 * alone without one. Each picture is named after the running test and the moment; a view from
 * elsewhere is the same picture taken through a passing camera.
 */
#include "scenes/playthrough/album.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/rendering.h"
#include "platform/window.h"

namespace {

const char* Folder() {
    const char* folder = std::getenv("PLAYTHROUGH_PICTURES");
    return folder && *folder ? folder : nullptr;
}

/// "Playthrough.BuildsFuelsDrivesEarnsAndTunes/Z19OnTheDesktop" gives "Z19OnTheDesktop".
std::string TestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? test->name() : "picture";
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind('/') + 1);
}

}  // namespace

bool Album::IsOpen() { return Folder() != nullptr; }

Int2 Album::ScreenSize(Int2 usual) {
    if (!IsOpen()) return usual;
    Int2 size{1280, 720};
    if (const char* wanted = std::getenv("PLAYTHROUGH_PICTURE_SIZE")) {
        // A half-readable size such as "800" fails the test but still gives 800x720.
        if (std::sscanf(wanted, "%dx%d", &size.x, &size.y) != 2) ADD_FAILURE() << "not WxH: " << wanted;
    }
    return size;
}

void Album::Take(std::string_view moment) {
    if (!IsOpen()) return;
    static std::set<std::string> taken;
    std::string file = fmt::format("{}-{}.png", TestName(), moment);
    std::ranges::replace_if(
        file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-'; }, '-');
    // Names are compared after the replacement, so "a b" and "a-b" count as one moment.
    if (!taken.insert(file).second) return;
    std::filesystem::create_directories(Folder());
    const std::error_code unwritten = SaveSnapshot(std::filesystem::path(Folder()) / file);
    EXPECT_FALSE(unwritten) << unwritten.message();
}

void Album::TakeFrom(std::string_view moment, Vec3 eye, Vec3 target) {
    if (!IsOpen()) return;
    constexpr int kAboveAll = 1000;
    Object& object = NewObject("Album's eye", nullptr, eye);
    object.SetRotation(Facing(target - eye));
    Camera& camera = object.Add<Camera>();
    camera.order = kAboveAll;
    camera.main = false;
    // A frame of no length shows the new camera's view without letting game time pass.
    World::Current().Frame(0);
    Take(moment);
    object.Destroy();
    World::Current().Frame(0);
}
