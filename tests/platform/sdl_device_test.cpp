// The desktop device: the language from the user's locale, and addresses
// handed to the system's opener as a single argument, never through a shell.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/sdl/system_device.h"
#include "support/env_var.h"
#include "support/harness.h"

namespace kv::sdl {
namespace {

namespace fs = std::filesystem;

TEST(SdlSystemDevice, LanguageIsTheTwoLetterCodeOfTheFirstLocale) {
    const struct {
        const char* lang;
        const char* language;
        std::string code;
    } cases[] = {
        {"pt_BR.UTF-8", nullptr, "pt"}, {"DE_de@euro", nullptr, "de"}, {"es", "es:en", "es"}, {"C", nullptr, ""},
        {nullptr, nullptr, ""},
    };
    // One device serves all the cases, so the language has to be read from the environment at each
    // call; a code remembered from the first case would fail the second.
    SystemDevice device;
    for (const auto& c : cases) {
        test::EnvVar lang("LANG", c.lang);
        test::EnvVar language("LANGUAGE", c.language);
        // Cleared so that the locale of the machine running the test can't decide the result.
        test::EnvVar all("LC_ALL", nullptr);
        EXPECT_EQ(device.languageCode(), c.code) << (c.lang ? c.lang : "(unset)");
    }
}

#if defined(__linux__) && !defined(__ANDROID__)
TEST(SdlSystemDevice, AddressesReachTheOpenerAsOneArgument) {
    const test::TempDir tmp;
    const fs::path dir = tmp.path();
    fs::path record = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '" << record.string()
               << ".tmp' '" << record.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // The folder goes first so that this xdg-open is found before an installed one; the rest of
    // PATH stays because the script needs mv.
    test::EnvVar path("PATH", (dir.string() + ":" + (oldPath ? oldPath : "/usr/bin:/bin")).c_str());

    SystemDevice device;
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "http://a b", ""})
        EXPECT_FALSE(device.openAddress(refused)) << refused;
    // The semicolon, dollar signs, quote and backtick would all change meaning in a shell, so the
    // address arrives unaltered only if none parses it.
    const std::string address = "https://example.org/?q=a;touch${IFS}x&b=$(id)'`";
    ASSERT_TRUE(device.openAddress(address));
    // The opener runs on its own time, so the record is polled for up to 200 waits of 10 ms, about
    // two seconds.
    for (int i = 0; i < 200 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + address + "\n");
}
#endif

}  // namespace
}  // namespace kv::sdl
