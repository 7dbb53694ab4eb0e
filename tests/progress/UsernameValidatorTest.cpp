/*
 * Covers the rules for player names in three places: the cleaning function, the validity check and
 * the input field that applies the cleaning. Cleaning drops or shortens text and reports a
 * complaint through an out parameter, while the validity check only answers yes or no.
 */
#include "engine/ui/controls/InputField.h"
#include "progress/widgets/UsernameValidator.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using UsernameValidation = EngineTest;

TEST_F(UsernameValidation, ANameKeepsOnlyWhatIsAllowedAndSaysSoUnlessItWasOnlyLong) {
  // A doubled symbol shrinks to one and a space is dropped, both with a complaint. The 25 letters
  // are cut to 20 silently.
  const struct {
    const char* typed;
    const char* kept;
    bool complained;
  } cases[] = {
      {"top__gun", "top_gun", true},
      {"top gun", "topgun", true},
      {"maverick.-_x", "maverick.-_x", false},
      {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst", false},
      {"a..b--c", "a.b-c", true},
  };
  for (const auto& c : cases) {
    bool complained = false;
    EXPECT_EQ(UsernameValidator::Cleaned(c.typed, &complained), c.kept) << c.typed;
    EXPECT_EQ(complained, c.complained) << c.typed;
  }
}

TEST_F(UsernameValidation, AValidNameHasThreeToTwentyCharactersAndNoDoubledSymbol) {
  // Two characters are one too few, and the 21 letters further down are one too many.
  EXPECT_FALSE(UsernameValidator::IsValidUsername("ab"));
  EXPECT_TRUE(UsernameValidator::IsValidUsername("a.b-c_d"));
  EXPECT_FALSE(UsernameValidator::IsValidUsername("ace..pilot"));
  EXPECT_FALSE(UsernameValidator::IsValidUsername("abcdefghijklmnopqrstu"));
}

TEST_F(UsernameValidation, TheFieldShowsTheCleanedName) {
  LoadScene(R"(return require("kit/ui").input_field "Name" { UsernameValidator {} })");
  InputField& field = *FindObject("Name")->GetComponent<InputField>();
  field.SetText("ice  man!");
  EXPECT_EQ(field.GetText(), "iceman");
}

}  // namespace
}  // namespace zelmar
