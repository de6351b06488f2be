#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <thread>
#include <vector>

#include "core/condition_variable.h"
#include "core/mutex.h"
#include "server/internal/upload/received_file.h"
#include "server/internal/upload/reserve_keeper.h"
#include "server/internal/upload/write_result.h"

namespace tolvane::detail {

// Gathers an upload's bytes into whole blocks and writes them to its ReceivedFile from a
// thread of its own, so the connection thread only receives and parses while the file is
// written. Bytes go into a block with non-temporal stores (stream_copy.h). The blocks are
// page-aligned and go out with O_DIRECT where the file system takes it: no copy into the page
// cache and no writeback left to submit, which on this machine was most of the upload's CPU
// time. Elsewhere they go through the page cache. Durability is the ReceivedFile's: nothing
// here is surely on disk before its commit().
//
// The blocks' memory is lent by the caller (a connection's large-buffer grant,
// large_buffer_grant.h), which keeps the server's memory bounded. The file may already hold
// bytes: the few up to the next aligned offset are written on the caller's thread, so every
// block starts aligned.
//
// Every write first takes its room from the ReserveKeeper, when given one. A failure, on
// either thread, reaches the caller as the WriteResult of a later append() or of finish();
// after one, nothing more is written.
//
// Used from one thread (the connection's); the writer thread starts with the first whole
// block, so an upload smaller than a block is written by finish() on the caller's thread.
class UploadWriter {
 public:
  // The disk takes one O_DIRECT write at a time from here, so the size of that write sets the
  // rate. From the sendfile client, medians of 7 interleaved rounds on this machine (shared,
  // noisy): 1 MiB blocks 714 MB/s, 2 MiB 880 (and 0.1 s less CPU per GiB), 4 MiB 914. More
  // writes in flight, writer threads each putting a block at its own offset, gained nothing
  // with 2 MiB blocks (three threads on four blocks: 891) and 20 % with 4 MiB ones (two
  // threads on three blocks: 1098), for three times the memory. Buffered writes with
  // sync_file_range windows ran at 0.85x the O_DIRECT rate, with 1.6 times the CPU.
  static constexpr std::size_t BLOCK_SIZE = 2 << 20;
  static constexpr std::size_t BLOCK_COUNT = 2;  // one being filled while one is written
  static constexpr std::size_t MEMORY_SIZE = BLOCK_COUNT * BLOCK_SIZE;
  static constexpr std::size_t ALIGNMENT = 4096;  // of a block's memory, offset and size

  // `memory`: MEMORY_SIZE bytes aligned to ALIGNMENT, untouched by others until this writer
  // is gone. `reserve`: null keeps no reserve. `allow_direct` false keeps every write in the
  // page cache (tests use it to cover that path).
  UploadWriter(ReceivedFile& file, char* memory, ReserveKeeper* reserve = nullptr,
               bool allow_direct = true);
  // Stops the writer thread; bytes not yet written are dropped.
  ~UploadWriter();
  UploadWriter(const UploadWriter&) = delete;
  UploadWriter& operator=(const UploadWriter&) = delete;

  // Copies bytes into the current block and hands each full block to the writer thread;
  // waits while every block is in flight. Returns the first failure so far, if any.
  WriteResult append(std::string_view data);

  // Writes what is left and waits until everything is written; returns the first failure.
  WriteResult finish();

  // Bytes that went out with O_DIRECT; read it after finish().
  std::uint64_t direct_bytes() const { return direct_bytes_; }

 private:
  struct Block {
    char* bytes = nullptr;  // BLOCK_SIZE bytes of the lent memory
    std::size_t size = 0;   // file bytes in it so far
  };

  // A free block, or nullptr once the writer has failed.
  Block* take_free_block();
  void hand_off(Block* block);
  void run();
  // Writes bytes through the reserve; a failure comes back as the result.
  WriteResult write(std::string_view bytes);
  WriteResult write_block(const Block& block);
  void stop();

  ReceivedFile& file_;
  ReserveKeeper* const reserve_;
  std::array<Block, BLOCK_COUNT> blocks_{};
  Block* current_ = nullptr;    // being filled by append()
  std::size_t unaligned_head_;  // bytes still to write on the caller's thread before blocks
  const bool allow_direct_;
  bool direct_ = false;  // O_DIRECT is on; set before the writer starts, then its alone
  std::uint64_t direct_bytes_ = 0;

  Mutex mutex_;
  ConditionVariable changed_;
  std::vector<Block*> free_ GUARDED_BY(mutex_);
  std::deque<Block*> full_ GUARDED_BY(mutex_);  // in file order
  WriteResult error_ GUARDED_BY(mutex_);        // the first failure
  bool stopping_ GUARDED_BY(mutex_) = false;
  std::thread thread_;
};

}  // namespace tolvane::detail
