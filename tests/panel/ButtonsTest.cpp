// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's buttons and mouse on the whole player: simulated drives, virtual time, presses
// at panel coordinates.

#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"
#include "panel/PanelPoints.h"
#include "platform/auxaudio/AuxAudio.h"
#include "resources/dialogs/DialogIds.h"

namespace tarvik::testing {
namespace {

namespace aux = platform::auxaudio;

// Each test lets one normal tick pass after the inventory, as the disc buttons wait for it.
class ButtonsTest : public PlayerScenario {
 protected:
  // Takes the place of the audio devices, so a test can preset a device's volume word and look at
  // the writes made to it. As a fixture member it exists before a test body starts the player.
  aux::testing::TestMixer mixer{aux::testing::StandardDevices()};
};

// Whether a door was told to open since the traffic was cleared.
bool DoorOpened() {
  for (const auto& entry : mcit::Traffic())
    if (entry.command == platform::mci::MCI_SET && (entry.flags & platform::mci::MCI_SET_DOOR_OPEN))
      return true;
  return false;
}

TEST_F(ButtonsTest, APressWhereIconAndEjectOverlapMinimisesThenEjects) {
  StartWithDisc({60, 60});
  host.Tick();
  host.Press(kIconAndEject);
  EXPECT_EQ(player.buttons.iconHeld, 1);
  EXPECT_EQ(player.buttons.ejectHeld, 1);
  mcit::ClearTraffic();
  host.Release(kIconAndEject);
  EXPECT_TRUE(window->IsMinimized());
  EXPECT_EQ(player.shell.iconState, IconState::MinimizedByPlayer);
  EXPECT_TRUE(DoorOpened());
  EXPECT_TRUE(window->TimerRunning(kTickTimerId));  // the tick goes on after the door moved
  EXPECT_TRUE(player.buttons.ejectEnabled);
}

// The release acts on whatever is held. If the icon press outlived the restore, the release that
// ends the PLAY click would minimise the window again.
TEST_F(ButtonsTest, AfterIconAndARestoreTheNextClickDoesNotMinimiseAgain) {
  StartWithDisc({60, 60});
  host.Tick();
  host.Click(kIcon);
  ASSERT_TRUE(window->IsMinimized());
  host.Restore();
  ASSERT_FALSE(window->IsMinimized());
  host.Click(kPlay);
  host.Tick();
  EXPECT_FALSE(window->IsMinimized());
  EXPECT_TRUE(Plays(1));
}

TEST_F(ButtonsTest, WithoutTheCurrentSlotsDeviceOnlyTheDiscGroupIsDeaf) {
  Start({{'D', mcit::TocFromLengths({60, 60})}, {'E', mcit::TocFromLengths({60})}});
  host.Tick();
  ASSERT_TRUE(player.buttons.playEnabled);
  player.changer().CloseSlot(player.changer().CurrentDisc());  // the slot's device is gone
  window->ClearDraws();
  for (Point p :
       {kPlay, kStop, kNext, kPrev, kRew, kFf, kRepeat, kProgram, kShuffle, kAllDisc, TrackButton(3)})
    host.Press(p);
  EXPECT_TRUE(window->Draws().empty());
  EXPECT_EQ(host.Beeps(), 0);
  EXPECT_EQ(player.engine.trackEntryState, TrackEntryState::None);
  const ButtonFields& b = player.buttons;
  EXPECT_EQ(b.playHeld + b.stopHeld + b.nextHeld + b.prevHeld + b.rewHeld + b.ffHeld + b.repeatHeld +
                b.programHeld + b.shuffleHeld + b.allDiscHeld + b.trackHeld[3],
            0);
  host.Release(kPlay);

  // The others still answer.
  unsigned volume = state.volume;
  host.Click(kVolumeDown);
  EXPECT_LT(state.volume, volume);
  host.Click(kBalanceLeft);
  EXPECT_LT(state.balance, 50);
  host.Click(kMute);
  EXPECT_EQ(state.volumeState, VolumeMuted);
  host.Click(kAuxIn);
  EXPECT_TRUE(player.settings.auxInSelected);
  host.Click(kCdIn);
  EXPECT_FALSE(player.settings.auxInSelected);
  host.Click(kTime);
  EXPECT_TRUE(player.buttons.totalTimeMode);
  host.Press(kAbout);
  EXPECT_EQ(player.buttons.aboutHeld, 1);
  host.Release(kAbout);
  host.Press(kDiscUp);
  EXPECT_EQ(player.buttons.discUpHeld, 1);
  host.Release(kDiscUp);
  EXPECT_EQ(player.changer().CurrentDisc(), 1);
  for (Point p : {kEject, kIcon, kPower}) host.Press(p);
  EXPECT_EQ(player.buttons.ejectHeld + player.buttons.iconHeld + player.buttons.powerHeld, 3);
  EXPECT_EQ(host.Beeps(), 0);
  host.Release(kPower);
  EXPECT_TRUE(window->Ended());
}

// POWER ends the player: a button its key holds down meanwhile goes up without acting, also
// when the key is let go after POWER's release.
TEST_F(ButtonsTest, AButtonHeldByItsKeyDoesNothingAfterPower) {
  StartWithDisc({60});
  host.Tick();
  const platform::ui::KeyMessage e{'e', 'e', 0};
  host.KeyDown(e);
  ASSERT_TRUE(player.buttons.ejectHeld);
  mcit::ClearTraffic();
  host.Click(kPower);
  host.KeyUp(e);
  EXPECT_TRUE(window->Ended());
  EXPECT_FALSE(DoorOpened());
  EXPECT_FALSE(player.buttons.ejectHeld);
}

TEST_F(ButtonsTest, RepeatBeepsWhilePausedAndWhileATrackNumberIsTyped) {
  StartWithDisc({60, 60});
  host.Tick();
  host.Click(kPlay);
  host.Tick();
  ASSERT_TRUE(Plays(1));
  host.Click(kPlay);
  ASSERT_EQ(player.changer().Transport(), TransportState::Paused);
  host.Press(kRepeat);
  EXPECT_EQ(host.Beeps(), 1);
  EXPECT_EQ(player.buttons.repeatHeld, 0);
  host.Release(kRepeat);
  EXPECT_EQ(At(player.layout.repeatButton), 158);

  host.Click(kStop);
  host.Click(TrackButton(1));
  ASSERT_NE(player.engine.trackEntryState, TrackEntryState::None);
  host.ClearBeeps();
  host.Click(kRepeat);
  EXPECT_EQ(host.Beeps(), 1);
  EXPECT_EQ(At(player.layout.repeatButton), 158);
}

TEST_F(ButtonsTest, RepeatLightsAtOnceAndTogglesAtTheRelease) {
  StartWithDisc({60});
  host.Tick();
  host.Press(kRepeat);
  EXPECT_TRUE(state.modes.RepeatsAtEnd());
  EXPECT_EQ(At(player.layout.repeatLabel), 198);  // the preview
  EXPECT_EQ(At(player.layout.repeatButton), 159);
  host.Release(kRepeat);
  EXPECT_EQ(state.modes.Repeat(), RepeatMode::Playing);
  EXPECT_EQ(At(player.layout.repeatButton), 161);
  host.Click(kRepeat);
  EXPECT_EQ(At(player.layout.repeatButton), 158);
  EXPECT_EQ(state.modes.Repeat(), RepeatMode::Off);
  EXPECT_EQ(At(player.layout.repeatLabel), 199);
}

// REPEAT held down repeats already: a list that ends meanwhile starts again, and the release
// then switches repeat on (or, when it was on, off for the next end).
class RepeatHeldTest : public ButtonsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RepeatHeldTest, AListThatEndsWhileRepeatIsHeldStartsAgain) {
  const bool wasOn = GetParam();
  StartWithDisc({2, 2});
  host.Tick();
  if (wasOn) host.Click(kRepeat);
  host.Click(kPlay);
  ASSERT_TRUE(TickUntil([&] { return Plays(2); }));
  host.Press(kRepeat);
  EXPECT_TRUE(TickUntil([&] { return Plays(1); }));
  EXPECT_EQ(At(player.layout.repeatButton), 159);  // down, whatever the mode
  host.Release(kRepeat);
  EXPECT_EQ(state.modes.Repeat(), wasOn ? RepeatMode::Off : RepeatMode::Playing);
  EXPECT_EQ(At(player.layout.repeatButton), wasOn ? 158 : 161);
}

INSTANTIATE_TEST_SUITE_P(ButtonsTest, RepeatHeldTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RepeatWasOn" : "RepeatWasOff"; });

TEST_F(ButtonsTest, ProgramCancelledLeavesTheLampOffAndTheListAsItWas) {
  StartWithDisc({60, 60, 60});
  host.Tick();
  ASSERT_EQ(state.playCount, 3);
  host.Press(kProgram);
  EXPECT_EQ(At(player.layout.programLabel), 220);  // the preview
  host.Release(kProgram);
  EXPECT_EQ(state.modes.Program(), ProgramMode::Off);
  EXPECT_EQ(state.playCount, 3);
  EXPECT_EQ(At(player.layout.programLabel), 219);
  EXPECT_EQ(At(player.layout.programButton), 158);
}

// A program plays in its own order: choosing one turns shuffle and all-disc play off, lamps
// and modes alike.
TEST_F(ButtonsTest, ProgramChosenTurnsShuffleAndAllDiscOff) {
  Start({{'D', mcit::TocFromLengths({60, 60})}, {'E', mcit::TocFromLengths({60})}});
  host.Tick();
  host.Click(kShuffle);
  host.Click(kAllDisc);
  ASSERT_EQ(At(player.layout.shuffleButton), 161);
  ASSERT_EQ(At(player.layout.allDiscButton), 161);
  host.QueueDialogScript([&](platform::ui::HeadlessDialog& d) {
    // The lamp shows the mode to come while the program is chosen.
    EXPECT_EQ(At(player.layout.programButton), 161);
    EXPECT_EQ(At(player.layout.programLabel), 220);
    d.Click(resources::program::kAddAll);
    d.Click(platform::ui::IDOK);
  });
  host.Click(kProgram);
  EXPECT_EQ(At(player.layout.programButton), 161);
  EXPECT_EQ(state.modes.Program(), ProgramMode::Idle);
  EXPECT_EQ(At(player.layout.shuffleButton), 158);
  EXPECT_EQ(state.modes.Shuffle(), ShuffleMode::Off);
  EXPECT_EQ(At(player.layout.allDiscButton), 158);
  EXPECT_EQ(state.modes.Scope(), DiscScope::CurrentDisc);
}

// The program is switched off again before the tick took up its first entry (a quick second
// click): PLAY then plays the disc from its top, and no entry before the first is selected.
TEST_F(ButtonsTest, ProgramSwitchedOffBeforeTheNextTickPlaysTheDiscFromItsTop) {
  StartWithDisc({60, 60, 60});
  host.Tick();
  host.QueueDialogScript([](platform::ui::HeadlessDialog& d) {
    d.Click(resources::program::kAddAll);
    d.Click(platform::ui::IDOK);
  });
  host.Click(kProgram);
  ASSERT_EQ(At(player.layout.programButton), 161);
  host.Click(kProgram);
  EXPECT_EQ(At(player.layout.programButton), 158);
  EXPECT_EQ(state.modes.Program(), ProgramMode::Off);
  EXPECT_EQ(state.playIndex, 0);
  host.Click(kPlay);
  host.Tick();
  EXPECT_TRUE(Plays(1));
}

TEST_F(ButtonsTest, ShuffleWhilePlayingStopsAndPlaysInTheNewOrder) {
  StartWithDisc({60, 60, 60, 60});
  host.Tick();
  host.Click(kPlay);
  host.Tick();
  ASSERT_TRUE(Plays(1));
  host.Click(kShuffle);
  EXPECT_EQ(At(player.layout.shuffleButton), 161);
  EXPECT_EQ(state.modes.Shuffle(),
            ShuffleMode::Playing);  // the imitated PLAY took the shuffled list into use
  EXPECT_TRUE(state.autoPlay);
  host.Click(kShuffle);
  EXPECT_EQ(At(player.layout.shuffleButton), 158);
  EXPECT_EQ(state.modes.Shuffle(), ShuffleMode::Off);
}

TEST_F(ButtonsTest, AllDiscWhileStoppedOnlyChoosesTheScope) {
  Start({{'D', mcit::TocFromLengths({60})}, {'E', mcit::TocFromLengths({60})}});
  host.Tick();
  host.Click(kAllDisc);
  EXPECT_EQ(At(player.layout.allDiscButton), 161);
  EXPECT_EQ(state.modes.Scope(), DiscScope::AllDiscs);
  EXPECT_FALSE(state.autoPlay);
}

TEST_F(ButtonsTest, FfLetsGoWhenThePointerLeavesItsArea) {
  StartWithDisc({120, 60});
  host.Tick();
  host.Click(kPlay);
  host.Tick(2);  // the tick after the start enables the buttons again
  host.Press(kFf);
  ASSERT_TRUE(player.buttons.ffHeld);
  host.Tick(2);
  unsigned searched = state.trackTime.seconds;
  EXPECT_GE(searched, 20u);
  host.Move({93 + 37, 85 + 29});  // still inside the wider area
  EXPECT_TRUE(player.buttons.ffHeld);
  host.Move({93 + 38, 85 + 10});
  EXPECT_FALSE(player.buttons.ffHeld);
  EXPECT_EQ(At(player.layout.ffButton), 118);
  host.Move(kFf);  // coming back does not resume it
  host.Tick(2);
  EXPECT_FALSE(player.buttons.ffHeld);
  EXPECT_LT(state.trackTime.seconds, searched + 5);
  host.Release(kFf);
}

TEST_F(ButtonsTest, RewLetsGoWhenThePointerLeavesItsArea) {
  StartWithDisc({120});
  host.Tick();
  // The disc is stopped here, and REW can be held all the same.
  host.Press(kRew);
  ASSERT_TRUE(player.buttons.rewHeld);
  // Leaves through the lower edge, one below the y of 85 + 29 that the FF test finds still inside.
  host.Move({57, 85 + 30});
  EXPECT_FALSE(player.buttons.rewHeld);
  EXPECT_EQ(At(player.layout.rewButton), 125);
}

TEST_F(ButtonsTest, HeldVolumeRepeatsOnEveryTick) {
  mixer[0].word = 0x64FF64FF;  // volume 100
  StartWithDisc({60});
  host.Tick();
  ASSERT_EQ(state.volume, 100);
  host.Press(kVolumeUp);
  host.Tick(3);
  // The press counts as a step of its own: one press and three ticks make four steps of 10, from
  // 100 to 140.
  EXPECT_EQ(state.volume, 140);
  host.Release(kVolumeUp);
  host.Tick(2);
  EXPECT_EQ(state.volume, 140);

  host.Press(kBalanceCentre);  // the centre does not repeat
  // Cleared after the press, because only writes made by the ticks would show a repeat.
  mixer[0].writes.clear();
  host.Tick(2);
  EXPECT_TRUE(mixer[0].writes.empty());
  host.Release(kBalanceCentre);
  EXPECT_EQ(At(player.layout.balanceButton), 153);
}

TEST_F(ButtonsTest, TheWindowIsDraggedByItsLcd) {
  StartWithDisc({60});
  host.Tick();
  platform::ui::Rect before = window->WindowRect();
  host.Press(kLcd);
  EXPECT_TRUE(window->HasCapture());
  // The window moves by the pointer's distance from the press, here 30 to the right and 10 up, and
  // keeps its size.
  host.Move({kLcd.x + 30, kLcd.y - 10});
  EXPECT_EQ(window->WindowRect().left, before.left + 30);
  EXPECT_EQ(window->WindowRect().top, before.top - 10);
  EXPECT_EQ(window->WindowRect().Width(), before.Width());
  host.Release(kLcd);
  EXPECT_FALSE(window->HasCapture());
  // With the capture gone, a move must leave the window where the drag put it.
  host.Move({kLcd.x + 50, kLcd.y});
  EXPECT_EQ(window->WindowRect().left, before.left + 30);
}

TEST_F(ButtonsTest, TwoRightClicksWithoutAMoveShowNoSecondLabel) {
  StartWithDisc({60});
  host.Tick();
  host.Move(kPlay);
  host.RightPress(kPlay);
  host.RightRelease(kPlay);
  EXPECT_EQ(window->Cursor(), (platform::ui::CursorState{false, platform::ui::StandardCursor::Arrow, 239}));
  // The arrow is put back by hand; otherwise the old label would still be there and a second one
  // could not be noticed.
  window->SetCursor(platform::ui::StandardCursor::Arrow);
  host.RightPress(kPlay);
  EXPECT_TRUE(window->Cursor().standard);
  host.Move(kEject);
  host.RightPress(kEject);
  EXPECT_EQ(window->Cursor().resourceId, 262);
}

TEST_F(ButtonsTest, TheLabelStaysThroughTheReleaseUntilThePointerReallyMoves) {
  StartWithDisc({60});
  host.Tick();
  const platform::ui::CursorState playLabel{false, platform::ui::StandardCursor::Arrow, 239};
  host.Move(kPlay);
  host.RightPress(kPlay);
  host.RightRelease(kPlay);  // the desktop follows a release with a move to the same point
  EXPECT_EQ(window->Cursor(), playLabel);
  EXPECT_EQ(player.buttons.hoverCode, 0);
  host.RightPress(kPlay);
  host.RightRelease(kPlay);
  EXPECT_EQ(window->Cursor(), playLabel);
  EXPECT_EQ(player.buttons.hoverCode, 0);  // a second right-click finds nothing to show

  // A single pixel is enough to count as a real move: the arrow returns, and the next right-click
  // may show the label again.
  host.Move({kPlay.x + 1, kPlay.y});
  EXPECT_TRUE(window->Cursor().standard);
  host.RightPress({kPlay.x + 1, kPlay.y});
  EXPECT_EQ(window->Cursor(), playLabel);
}

TEST_F(ButtonsTest, EveryElementHasItsLabelAndTheLastOneTestedWins) {
  StartWithDisc({60});
  host.Tick();
  struct Case {
    Point p;
    uint16_t cursor;
  };
  const Case cases[] = {
      {kVolumeUp, 243},      {{280, 125}, 257}, {{312, 138}, 257},  // BALANCE's R third, low
      {kRew, 246},           {kFf, 245},        {kNext, 247},      {kPrev, 248},    {kPlay, 239},
      {kStop, 240},          {kRepeat, 250},    {kProgram, 252},   {kShuffle, 251}, {kAllDisc, 253},
      {kPower, 241},         {kCdIn, 258},      {kAuxIn, 259},     {kIcon, 254},    {kIconAndEject, 262},
      {kDiscUp, 242},        {kMute, 256},      {kAbout, 255},     {kTime, 261},    {TrackButton(9), 260},
      {{60 + 15, 125}, 260},                   // between two track buttons
      {{260, 136}, 260},     {{261, 130}, 0},  // the last track button's far edge, inside and out
      {{313, 138}, 257},     {{314, 130}, 0},   {{300, 139}, 0},  // BALANCE's
      {{285, 113}, 243},     {{286, 100}, 0},   {{278, 114}, 0},  // VOLUME's, as far as its press
  };
  for (const Case& c : cases) {
    window->SetCursor(platform::ui::StandardCursor::Arrow);
    host.Move(c.p);
    host.RightPress(c.p);
    EXPECT_EQ(window->Cursor().resourceId, c.cursor) << c.p.x << "," << c.p.y;
  }
  host.Move({2, 2});
  EXPECT_EQ(player.buttons.hoverCode, 0);
}

TEST_F(ButtonsTest, TheLcdDoubleClickNeedsAReadyDisc) {
  StartWithDisc({60});
  host.Tick();
  platform::ui::Rect before = window->WindowRect();
  host.DoubleClick(kLcd);
  EXPECT_EQ(host.Beeps(), 0);
  EXPECT_EQ(window->WindowRect(), before);  // its first click dragged nothing
  host.DoubleClick({300, 100});
  EXPECT_EQ(host.Beeps(), 0);

  mcit::SetDoorOpen('D', true);
  host.Tick();
  ASSERT_EQ(player.changer().Transport(), TransportState::NotReady);
  host.DoubleClick(kLcd);
  EXPECT_EQ(host.Beeps(), 1);
}

TEST_F(ButtonsTest, AQuickSecondClickOffTheLcdIsAPressOfItsOwn) {
  StartWithDisc({60, 60, 60, 60});
  host.Tick();
  host.DoubleClick(TrackButton(0));  // 1, and 1 again quickly
  // Index 0 is the digit 1, and both halves of the double-click count: 1 * 10 + 1 = 11. The disc
  // has only four tracks, but the range is not checked until PLAY.
  EXPECT_EQ(player.engine.enteredTrack, 11);
  host.DoubleClick(kLcd);  // the LCD's double-click stays the disc information dialog's
  EXPECT_EQ(player.engine.enteredTrack, 11);
}

TEST_F(ButtonsTest, TimeFormatSwitchesTheFieldsAtTheTickAndTheLabelsAtTheRelease) {
  StartWithDisc({60, 60});
  host.Tick();
  host.Click(kNext);
  host.Tick(4);
  host.Press(kTime);
  EXPECT_TRUE(player.buttons.totalTimeMode);
  EXPECT_EQ(At(player.layout.totalTimeLabel), 233);  // not yet
  host.Release(kTime);
  EXPECT_EQ(At(player.layout.totalTimeLabel), 230);
  EXPECT_EQ(At(player.layout.singleTimeLabel), 221);
  EXPECT_EQ(At(player.layout.timeButton), 367);
  host.Tick();
  EXPECT_EQ(At(player.layout.minuteDigits), 200 + state.discTime.minutes / 10);
  host.Click(kTime);
  EXPECT_FALSE(player.buttons.totalTimeMode);
  EXPECT_EQ(At(player.layout.singleTimeLabel), 222);
}

TEST_F(ButtonsTest, TrackButtonsEnterTheirDigitAtThePress) {
  StartWithDisc({60, 60, 60});
  host.Tick();
  host.Press(TrackButton(1));
  EXPECT_EQ(At(player.layout.trackButtons[1]), 311);
  // The digit is in before the release, which only changes the button's picture back.
  EXPECT_EQ(player.engine.trackEntryState, TrackEntryState::OneDigit);
  host.Release(TrackButton(1));
  EXPECT_EQ(At(player.layout.trackButtons[1]), 301);
  host.Click(kPlay);
  host.Tick();
  EXPECT_TRUE(Plays(2));
}

}  // namespace
}  // namespace tarvik::testing
