list(APPEND ENGINE_SOURCES
  platform/Application.cpp
  platform/BrowserLauncher.cpp
  platform/CommandLine.cpp
  platform/CommandOption.cpp
  platform/FileCommit.cpp
  platform/HeadlessPlatform.cpp
  platform/HeapSettings.cpp
  platform/PreferenceStore.cpp
  platform/SafeFile.cpp
  platform/ScreenArea.cpp
  platform/Settings.cpp
  platform/ThreadPool.cpp
)
