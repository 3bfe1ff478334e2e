#include "harness/Harness.h"
#include "host/AssetFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace quellory {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

/// Runs the game and the driver as a user does, in a folder of their own.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    Outcome run(const fs::path& program, const std::string& arguments, const std::string& input = {}) {
        std::ofstream(here / "input") << input;
        const std::string command = "cd '" + here.string() + "' && SDL_AUDIODRIVER=none timeout 60 '" +
                                    program.string() + "' " + arguments + " <input >output 2>errors";
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), read("output"), read("errors")};
    }

    std::vector<json> drive(const std::string& arguments, const std::string& commands) {
        const Outcome outcome = run(driver, arguments, commands);
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        std::vector<json> answers;
        std::istringstream lines(outcome.output);
        for (std::string line; std::getline(lines, line);) {
            answers.push_back(json::parse(line));
        }
        EXPECT_EQ(answers.size(), std::ranges::count(commands, '\n'));
        return answers;
    }

    static void expectRefusal(const Outcome& outcome, const std::string& reason) {
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << reason;
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1);
    }

    std::string read(const std::string& file) const {
        std::ostringstream contents;
        contents << std::ifstream(here / file).rdbuf();
        return contents.str();
    }

    TemporaryFolder folder;
    fs::path here = folder.path();
    fs::path game = checkedAssetFolder().parent_path() / "quellory";
    fs::path driver = game.parent_path() / "quellory-drive";
};

TEST_F(Programs, BothHelpAndRefuseWhatTheyCannotWorkWith) {
    const Harness otherCopy({.dataDir = here / "taken"});
    fs::create_directory(here / "assets");
    std::ofstream(here / "assets/manifest.txt") << "pictures/lost.png\n";
    for (const fs::path& program : {game, driver}) {
        const Outcome help = run(program, "--help");
        EXPECT_EQ(help.status, 0);
        EXPECT_THAT(help.output, HasSubstr("--data-dir DIR"));

        expectRefusal(run(program, "--turbo"), "--turbo");
        expectRefusal(run(program, "--data-dir"), "--data-dir");
        expectRefusal(run(program, "--data-dir taken"), "another copy");
        fs::copy(program, here);
        expectRefusal(run(here / program.filename(), "--data-dir free"), "lost.png");
    }
    expectRefusal(run(driver, "--seed 12x"), "12x");
}

TEST_F(Programs, TheDriverKeepsAProfileWithItsTypesFromRunToRun) {
    drive("--data-dir data", "set score 9007199254740993\nset progressive 10000000.25\nset ratedStatus \"a b\"\n"
                             "set lastPlayed {\"date\": 1700000000000}\n");
    const json profile = drive("--data-dir data", "profile\n").at(0);
    EXPECT_EQ(profile.dump(), R"({"lastPlayed":{"date":1700000000000},"progressive":10000000.25,"ratedStatus":"a b",)"
                              R"("score":9007199254740993})");
}

TEST_F(Programs, TheDriverAnswersBadCommandsWithAnErrorAndGoesOn) {
    const auto answers =
        drive("", "wait 1\nset score [1]\nset score {\nstart\n"
                  "start\nset score 1\n\ndance\nwait -1\nwait nan\nwait\ntap no.such\nget \xFF\ntapxy 1\n"
                  "answer Yes\nshot no/such/folder.png\nwait 1\n");
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].contains("error"), i != 3 && i != answers.size() - 1) << i << ": " << answers[i];
    }
}

TEST_F(Programs, TheDriverShowsTheSplashAndReplaysARunExactly) {
    const std::string script = "start\nwait 1.2\nget splashScreenLoader.loaderBar\nshot a splash.png\ntapxy 240 400\n"
                               "wait 5\ntapxy 240 400\nwait 2\ntappable\ntree\nevents\nprofile\n";
    const auto answers = drive("--seed 7", script);
    EXPECT_NEAR(answers.at(2).at("scaleX").get<double>(), 0.3, 1e-9);
    EXPECT_EQ(answers.at(4).at("handled"), false);
    EXPECT_THAT(read("a splash.png"), HasSubstr(std::string("IHDR\0\0\x03\xC0\0\0\x06\x40", 12))) << "960 by 1600";
    EXPECT_TRUE(drive("--seed 7", script) == answers);
}

} // namespace

} // namespace quellory
