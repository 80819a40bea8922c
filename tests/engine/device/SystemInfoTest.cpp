/*
 * Reads the facts of the host machine, then lays phone settings over them and takes them away
 * again. The configured facts are shared through Current, so the second test ends with Reset.
 */
#include "engine/device/SystemInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemInfo, HostFactsArePlausible) {
  auto f = engine::SystemInfo::ReadHost();
  EXPECT_GT(f.systemMemoryMB, 64);
  EXPECT_GE(f.processorCount, 1);
  EXPECT_FALSE(f.operatingSystem.empty());
  EXPECT_FALSE(f.deviceModel.empty());
  // The host has no SDK level, which reads as -1.
  EXPECT_EQ(f.sdkLevel, -1);
  EXPECT_FALSE(engine::SystemInfo::UserName().empty());
}

TEST(SystemInfo, SettingsPoseAsAPhoneAndResetGoesBackToTheHost) {
  // Taken before Configure, to compare with the field left alone and with the values after Reset.
  const auto host = engine::SystemInfo::ReadHost();
  engine::DeviceOverrides phone;
  phone.memoryMB = 6144;
  phone.processorCount = 8;
  phone.processorMHz = 2400;
  phone.screenWidth = 2400;
  phone.screenHeight = 1080;
  phone.screenDpi = 400;
  phone.model = "Example Phone 6";
  phone.sdkLevel = 31;
  engine::SystemInfo::Configure(phone);
  const auto& f = engine::SystemInfo::Current();
  EXPECT_EQ(f.systemMemoryMB, 6144);
  EXPECT_EQ(f.processorCount, 8);
  EXPECT_EQ(f.processorFrequencyMHz, 2400);
  EXPECT_EQ(f.screenWidth, 2400);
  EXPECT_EQ(f.screenHeight, 1080);
  EXPECT_EQ(f.screenDpi, 400.f);
  EXPECT_EQ(f.deviceModel, "Example Phone 6");
  EXPECT_EQ(f.sdkLevel, 31);
  EXPECT_EQ(f.operatingSystem, host.operatingSystem);  // not overridden: the host's

  engine::SystemInfo::Reset();
  // The overrides must be gone: 6144 gives way to the host's own memory size.
  EXPECT_EQ(engine::SystemInfo::Current().systemMemoryMB, host.systemMemoryMB);
  EXPECT_EQ(engine::SystemInfo::Current().sdkLevel, -1);
}

}  // namespace
