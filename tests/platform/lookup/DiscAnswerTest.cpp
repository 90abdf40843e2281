// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the web service's answers to a disc id lookup. The answer below has the shape of the
// service's JSON (ws/2/discid with inc=artist-credits+recordings), trimmed to what is read.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/lookup/DiscAnswer.h"
#include "platform/lookup/TitleText.h"

namespace platform::lookup {
namespace {

using Json = nlohmann::json;

constexpr const char* kDiscId = "eaahwyzxcXBptB._2c18FcxknvY-";
const DiscIdentity kDisc{kDiscId, 1, 3};
// Stands for two bytes that are not UTF-8 ("\xC3\x28") until the answer is written.
const std::string kNotUtf8 = "@not-utf-8@";

Json Credit(const char* name, const char* join = "") { return {{"name", name}, {"joinphrase", join}}; }

Json Track(int position, const char* title, Json credit = Json::array({Credit("Various Artists")})) {
  return {{"position", position},
          {"number", std::to_string(position)},
          {"title", title},
          {"artist-credit", credit},
          {"recording", {{"title", title}, {"artist-credit", credit}}}};
}

Json ReleaseJson(const char* mbid, const char* title, bool listsDisc) {
  Json disc = {{"id", listsDisc ? kDiscId : "s.rDS2HeC3IO8vAOIeEsZ6YmpHE-"}, {"offset-count", 3}};
  return {{"id", mbid},
          {"title", title},
          {"date", "1994-11-29"},
          {"artist-credit", Json::array({Credit("Simon", " & "), Credit("Garfunkel")})},
          {"cover-art-archive", {{"front", true}, {"count", 1}}},
          {"media",
           Json::array(
               {{{"position", 1},
                 {"format", "CD"},
                 {"track-count", 3},
                 {"discs", Json::array({disc})},
                 {"tracks",
                  Json::array({Track(1, "One", Json::array({Credit("Simon", " & "), Credit("Garfunkel")})),
                               Track(2, "Two"), Track(3, "Three")})}}})}};
}

Json Answer() {
  return {{"id", kDiscId},
          {"offset-count", 3},
          {"sectors", 149973},
          {"releases", Json::array({ReleaseJson("47d6c59e-171a-43d2-b62c-4211cddf33d2", "Bookends", true)})}};
}

struct Case {
  const char* name;
  std::function<void(Json&)> change;  // made to the whole answer
  LookupOutcome outcome;
  std::function<void(const DiscAnswer&)> check;
};

const Release& First(const DiscAnswer& answer) { return answer.releases.at(0); }
Json& Medium(Json& answer) { return answer["releases"][0]["media"][0]; }

TEST(DiscAnswerTest, AnswersGiveWhatIsWholeAndValidAndNothingElse) {
  const std::string kLong(10'000, 'x');
  const Case cases[] = {
      {"a whole answer", [](Json&) {}, LookupOutcome::Found,
       [](const DiscAnswer& a) {
         const Release& r = First(a);
         EXPECT_EQ(r.album, "Bookends");
         EXPECT_EQ(r.artist, "Simon & Garfunkel");
         EXPECT_EQ(r.year, 1994);
         EXPECT_TRUE(r.hasFrontCover);
         EXPECT_TRUE(r.listsThisDisc);
         ASSERT_EQ(r.tracks.size(), 3u);
         EXPECT_EQ(r.tracks[0].title, "One");
         EXPECT_EQ(r.tracks[0].artist, "");  // the release's own artist
         EXPECT_EQ(r.tracks[1].artist, "Various Artists");
       }},
      {"another disc's answer",
       [](Json& j) { j["id"] = "TqvKjMu7dMliSfmVEBtrL7sBSno-"; },
       LookupOutcome::BadAnswer,
       {}},
      {"no releases", [](Json& j) { j.erase("releases"); }, LookupOutcome::BadAnswer, {}},
      {"releases of another kind", [](Json& j) { j["releases"] = "none"; }, LookupOutcome::BadAnswer, {}},
      {"an empty list of releases",
       [](Json& j) { j["releases"] = Json::array(); },
       LookupOutcome::NotKnown,
       {}},
      {"a release id that is not one",
       [](Json& j) { j["releases"][0]["id"] = "../../etc"; },
       LookupOutcome::NotKnown,
       {}},
      {"a medium of another track count that does not list the disc",
       [](Json& j) {
         Medium(j)["discs"] = Json::array();
         Medium(j)["track-count"] = 12;
       },
       LookupOutcome::NotKnown,
       {}},
      {"a title with a line break",
       [](Json& j) {
         j["releases"][0]["title"] = "Book\nends";
         Medium(j)["tracks"][1]["title"] = "T\two";
         Medium(j)["tracks"][1]["recording"]["title"] = "T\two";
       },
       LookupOutcome::Found,
       [](const DiscAnswer& a) {
         EXPECT_EQ(First(a).album, "");
         ASSERT_EQ(First(a).tracks.size(), 2u);
         EXPECT_EQ(First(a).tracks[1].number, 3);  // the other tracks keep their numbers
       }},
      {"a name of 10,000 characters", [&](Json& j) { j["releases"][0]["artist-credit"][1]["name"] = kLong; },
       LookupOutcome::Found,
       [](const DiscAnswer& a) {
         EXPECT_EQ(First(a).artist, "");
         EXPECT_EQ(First(a).tracks[0].artist, "Simon & Garfunkel");  // its own credit is whole
       }},
      // JSON is UTF-8: a body that is not is no answer at all.
      {"a title that is not UTF-8",
       [](Json& j) { j["releases"][0]["title"] = kNotUtf8; },
       LookupOutcome::BadAnswer,
       {}},
      {"a medium that lists fewer tracks than the disc has", [](Json& j) { Medium(j)["tracks"].erase(2); },
       LookupOutcome::Found,
       [](const DiscAnswer& a) {
         ASSERT_EQ(First(a).tracks.size(), 2u);
         EXPECT_EQ(First(a).tracks[1].title, "Two");
       }},
      {"track positions past the disc's tracks and twice the same",
       [](Json& j) {
         Medium(j)["tracks"][1]["position"] = 1;
         Medium(j)["tracks"][2]["position"] = 40;
       },
       LookupOutcome::Found, [](const DiscAnswer& a) { EXPECT_EQ(First(a).tracks.size(), 1u); }},
      {"a date without a year and no cover",
       [](Json& j) {
         j["releases"][0]["date"] = "";
         j["releases"][0]["cover-art-archive"]["front"] = false;
       },
       LookupOutcome::Found,
       [](const DiscAnswer& a) {
         EXPECT_EQ(First(a).year, 0);
         EXPECT_FALSE(First(a).hasFrontCover);
       }},
      {"the release that lists the disc comes first",
       [](Json& j) {
         j["releases"].insert(j["releases"].begin(),
                              ReleaseJson("15ef42ca-068d-445a-9c45-34444aca7abe", "Other", false));
       },
       LookupOutcome::Found,
       [](const DiscAnswer& a) {
         ASSERT_EQ(a.releases.size(), 2u);
         EXPECT_EQ(a.releases[0].album, "Bookends");
         EXPECT_EQ(a.releases[1].album, "Other");
         EXPECT_FALSE(a.releases[1].listsThisDisc);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json answer = Answer();
    c.change(answer);
    // The library writes only valid UTF-8: bytes that are not are put in afterwards.
    std::string body = answer.dump();
    for (size_t at; (at = body.find(kNotUtf8)) != std::string::npos;)
      body.replace(at, kNotUtf8.size(), "\xC3\x28");
    DiscAnswer read = ReadDiscAnswer(body, kDisc);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.discId, kDiscId);
    if (c.check) c.check(read);
  }
}

TEST(DiscAnswerTest, BodiesThatAreNotWholeJsonAreRefused) {
  const std::string whole = Answer().dump();
  for (const std::string& body :
       {std::string(), std::string("<html>busy</html>"), whole.substr(0, whole.size() / 2),
        std::string("[1,2,3]"), whole + "}", std::string(200'000, '['), std::string("\"releases\"")}) {
    SCOPED_TRACE(body.substr(0, 40));
    EXPECT_EQ(ReadDiscAnswer(body, kDisc).outcome, LookupOutcome::BadAnswer);
  }
}

TEST(TitleTextTest, OnlyWholeValidOneLineTitlesAreTaken) {
  struct TitleCase {
    std::string text;
    std::optional<std::string> taken;
  };
  const TitleCase cases[] = {
      {"  Bookends ", "Bookends"},
      {"Björk – Début 日本", "Björk – Début 日本"},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"A\tB", std::nullopt},
      {"A\x7F", std::nullopt},
      {"A\xC2\x85", std::nullopt},     // NEL, a C1 control
      {"\xC0\xAF", std::nullopt},      // an overlong '/'
      {"\xED\xA0\x80", std::nullopt},  // a surrogate
      {"caf\xC3", std::nullopt},       // cut inside a character
      {std::string(255, 'x'), std::string(255, 'x')},
      {std::string(256, 'x'), std::nullopt},
  };
  for (const TitleCase& c : cases) EXPECT_EQ(ValidTitle(c.text), c.taken) << c.text;
}

}  // namespace
}  // namespace platform::lookup
