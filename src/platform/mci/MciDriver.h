// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of open CD-audio devices behind the command entry point, and what the test
// interface reaches through it. One lock guards it all: the window's thread sends commands
// while the pump catches the playing devices up in real time.

#include <functional>

#include "platform/mci/CdAudioDevice.h"

namespace platform::mci {

// Runs f with the device of the drive with this letter (made on first use) under the lock.
void WithDriveDevice(char letter, const std::function<void(CdAudioDevice&, SoundOutput&)>& f);
// Runs f with the thread of every drive in use that has one, under the lock.
void ForEachDriveWorker(const std::function<void(DriveWorker&)>& f);
// Closes every device id and forgets every drive's device and the sound output.
void ForgetAllDevices();

}  // namespace platform::mci
