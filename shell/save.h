// The Save command and the file checks it shares with Tabulation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "files.h"

// Room for any path the save dialog hands over.
constexpr int PATH_SIZE = 4096;

// A message box in the user's language, owned by the main window unless the
// flags say otherwise.
int do_message(const char *textEng, const char *textJpn, const char *captionEng,
               const char *captionJpn, unsigned flags);

// 1 (refused) when the file system that would hold path cannot be told,
// does not exist, is a network file system or an optical disc; 0 otherwise.
int do_check_drive_type(const char *path);
// 1 when the file system that would hold path has bytes + 1000 bytes free
// for the user (counted in 64 bits), 0 when not or when it cannot be asked.
int do_check_disk_free(const char *path, std::uint64_t bytes);

enum save_kind { SAVE_TXT = 0, SAVE_XLS };

// The save dialog and the checks before a file is written: the overwrite
// question, the drive, the free space for bytes, the extension; then the
// file is opened under a temporary name. Each refusal shows its message.
// 1: the file is open in sf and path holds the chosen name.
int do_choose_and_open(save_kind kind, std::uint64_t bytes, char *path, std::size_t size,
                       save_file &sf);

// "Unable to create a file to save the result." (error).
void do_message_unable_to_create();

// Renames the written file over the chosen name; on failure the message
// "Unable to create a file to save the result." and 0.
int do_finish_file(save_file &sf);
