// A log of calls that a test reads back, kept in constant memory however long
// the run: it holds the latest `capacity` entries, and once it has let older
// ones go, what it shows begins with one line that says how many.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvik {

template <class Entry>
class BoundedLog {
 public:
  explicit BoundedLog(std::size_t capacity) : capacity_(capacity) {}

  // Fills the storage up to the capacity once; after that an entry takes the
  // oldest one's place.
  void add(Entry entry) {
    if (entries_.size() < capacity_) {
      entries_.push_back(std::move(entry));
      return;
    }
    entries_[oldest_] = std::move(entry);
    oldest_ = (oldest_ + 1) % capacity_;
    ++dropped_;
  }

  bool empty() const { return entries_.empty(); }
  std::size_t dropped() const { return dropped_; }

  // Oldest first, each entry as `show` writes it, after the note on what was let go.
  template <class Show>
  std::vector<std::string> shown(Show show) const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size() + 1);
    if (dropped_ != 0) {
      lines.push_back("(" + std::to_string(dropped_) + " earlier calls not kept: the log keeps " +
                      std::to_string(capacity_) + ")");
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      lines.push_back(show(entries_[(oldest_ + i) % entries_.size()]));
    }
    return lines;
  }

  // Empties the log; its storage stays for the next entries.
  void clear() {
    entries_.clear();
    oldest_ = 0;
    dropped_ = 0;
  }

 private:
  std::size_t capacity_;
  std::vector<Entry> entries_;
  std::size_t oldest_ = 0;
  std::size_t dropped_ = 0;
};

}  // namespace tarvik
