/*
 * Checks the column reader, which finds lines by number and reads one column of a slice of lines
 * as values or statuses. The fixture opens a file in memory and trims each result to the lines
 * that were read; some tests then rewrite the file or count its bytes to show what the reader
 * still knew. ColumnTrial makes random files, dialects and orders of reads and compares each
 * answer with NaiveColumns, a simple model. Reader and tests share one block, so its position and
 * cache may change between any two calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <random>

#include "util/FileChecks.h"
#include "util/textfiles/CsvBlockImp.h"
#include "util/textfiles/CsvChannelsImp.h"
#include "util/textfiles/MemoryFile.h"
#include "util/textfiles/NaiveReader.h"

namespace qo::util::file {
namespace {

using enum CsvStatus;
using test::BlockOver;
using test::Fault;
using test::FileFailure;
using test::FileFailureOf;
using test::MemoryFile;
using test::Request;
using Doubles = std::vector<double>;
using Statuses = std::vector<CsvStatus>;

// No file here holds this number, so it shows the places that a read has left alone.
constexpr double kUntouched = -7;
// Expected whenever the first line of a slice does not exist. A slice that merely runs past the
// end is cut short instead.
const FileFailure kTooFewLines(tStatus::BadRange, u"Number of lines not enough for request!");

// Line n holds "x" and n.
std::string Numbered(int lines) {
  std::string text;
  for (int line = 0; line < lines; ++line) text += "x," + std::to_string(line) + "\r\n";
  return text;
}

// Lines of fields that hold 7.
std::string Sevens(uint64_t lines, uint64_t fields) {
  std::string text;
  for (uint64_t line = 0; line < lines; ++line) {
    for (uint64_t field = 0; field < fields; ++field) text += "7,";
    // The last comma becomes the line end, so each line needs at least one field.
    text.back() = '\n';
  }
  return text;
}

// Column 1 of Numbered holds the line number, so this is what a slice of it must give.
Doubles Sequence(uint64_t first, uint64_t count) {
  Doubles values(count);
  std::iota(values.begin(), values.end(), static_cast<double>(first));
  return values;
}

// Keeps the file beside the reader, so that a test can rewrite its bytes or see how many were
// read.
class CsvChannelsTest : public testing::Test {
 protected:
  // May be called again within a test, which then goes on with a new file and a new reader. The
  // block is reachable only through the reader afterwards.
  void Open(std::string text, uint64_t dataStart = 0) {
    file_ = MemoryFile::Holding(std::move(text));
    channels_ = Adopt(CreateCsvChannels(dataStart, BlockOver(file_).Get()));
    channels_->GetBlock()->SetCommentCharacter(u'#');
  }

  Doubles Read(uint64_t start, uint64_t count, uint64_t column = 1) {
    Doubles values(count, kUntouched);
    // The call has to overwrite this with the number of lines read, to which the result is then
    // cut. Lines without a value keep kUntouched.
    uint64_t read = 99;
    channels_->ReadDoubles(column, start, count, read, values.data());
    values.resize(read);
    return values;
  }

  Statuses StatusesOf(uint64_t start, uint64_t count, FileDataType type = FileDataType::Float64) {
    // Starts with an entry in it, which must be replaced and not added to.
    CoTaskVector<CsvStatus> statuses = {NoField};
    channels_->ReadStatuses(1, type, start, count, statuses);
    return {statuses.begin(), statuses.end()};
  }

  Doubles Blocked(uint64_t maxSamples, uint64_t samples, uint64_t skip, uint64_t count) {
    Doubles values(count);
    uint64_t read = 99;
    channels_->ReadDoublesBlocked(1, maxSamples, samples, skip, count, read, values.data());
    values.resize(read);
    return values;
  }

  CountedPtr<MemoryFile> file_;
  CsvChannelsPtr channels_;
};

TEST_F(CsvChannelsTest, CountsNeitherCommentsNorEmptyLines) {
  const std::pair<std::string, uint64_t> cases[] = {{"", 0},
                                                    {"\r\n\r\n", 0},
                                                    {"#a\n#b", 0},
                                                    {"1", 1},
                                                    {" \n", 1},
                                                    {"#a\n1\n\n#b\n2\r\n#c\n", 2},
                                                    {"\r\n\n1\n#a\n2", 2}};
  for (const auto& [data, count] : cases) {
    SCOPED_TRACE(data);
    // The data begins at byte 5, behind "head" and its line end, so the head is not counted.
    Open("head\n" + data, 5);
    EXPECT_EQ(channels_->GetLineCount(), count);
    EXPECT_EQ(FileFailureOf([&, line = count] { Read(line, 1); }), kTooFewLines);
  }
}

TEST_F(CsvChannelsTest, ReadsAValueAndAStatusForEachLine) {
  Open("a,1.5\n#\nb,\n\nc\nd,4,x\n");
  // Nine lines are asked for and four exist. The empty field of b and the missing one of c both
  // leave their places alone.
  EXPECT_EQ(Read(0, 9), (Doubles{1.5, kUntouched, kUntouched, 4}));
  // The read before was for numbers, so its statuses must not answer for strings: an empty string
  // is a value, an empty number is not.
  EXPECT_EQ(StatusesOf(0, 9, FileDataType::String), (Statuses{Value, Value, NoField, Value}));
  EXPECT_EQ(StatusesOf(0, 9), (Statuses{Value, Empty, NoField, Value}));
  // Start plus count would overflow here; the slice must simply end with the data.
  EXPECT_EQ(StatusesOf(1, UINT64_MAX), (Statuses{Empty, NoField, Value}));

  CoTaskVector<conv::TimeRecord> times;
  channels_->GetBlock()->SetTimeFormat(u"h.m");
  channels_->ReadTimesIntoVector(1, 0, 9, times);
  ASSERT_EQ(times.Size(), 4u);
  EXPECT_EQ(std::tuple(times.At(0).minute, times.At(1).hour, times.At(3).hour),
            std::tuple(5, 0, 4));
}

TEST_F(CsvChannelsTest, HandsOutTheStatusesOfTheLastReadOnce) {
  Open("a,1\nb,2\n");
  Read(0, 2);
  file_->bytes = "a,\nb,\n";  // shows where the statuses come from
  // Without this the block could go on serving the old bytes.
  channels_->GetBlock()->DiscardCache();
  // This slice is not the one that was read, so it comes from the file and leaves the kept
  // statuses in place.
  EXPECT_EQ(StatusesOf(0, 1), (Statuses{Empty}));
  EXPECT_EQ(StatusesOf(0, 2), (Statuses{Value, Value}));
  // The kept statuses are used up, so the same question now goes to the file.
  EXPECT_EQ(StatusesOf(0, 2), (Statuses{Empty, Empty}));

  // Those of a longer read are not kept, so that they take bounded memory.
  constexpr uint64_t kLines = kMostCachedStatuses + 1;
  Open(Numbered(kLines));
  Read(0, kLines);
  // Blanks take the place of the digits, so all lines stay where they were and only the values are
  // gone.
  std::ranges::replace_if(
      file_->bytes, [](char ch) { return '0' <= ch && ch <= '9'; }, ' ');
  channels_->GetBlock()->DiscardCache();
  EXPECT_EQ(StatusesOf(0, kLines), Statuses(kLines, Empty));
}

TEST_F(CsvChannelsTest, FindsSlicesInAnyOrderWhileOthersMoveTheBlock) {
  Open(Numbered(500));
  // The starts repeat, go back, jump ahead and overlap, so neither reading on nor a single
  // remembered place is enough.
  for (const uint64_t start : {10u, 20u, 20u, 10u, 300u, 310u, 400u, 305u, 0u, 490u, 1u}) {
    EXPECT_EQ(Read(start, 10), Sequence(start, 10));
    // Moves the shared block away, so the next read cannot rely on where the last one stopped.
    channels_->GetBlock()->SkipLines(3);
  }
}

TEST_F(CsvChannelsTest, ReadingOnNeverStartsOver) {
  // Values followed by their statuses, statuses alone, two columns in turn, and slices with gaps
  // of 400 lines between them.
  const std::function<void(uint64_t)> patterns[] = {
      [&](uint64_t start) { Read(start, 500), StatusesOf(start, 500); },
      [&](uint64_t start) { StatusesOf(start, 500); },
      [&](uint64_t start) { Read(start, 500, 0), Read(start, 500, 1); },
      [&](uint64_t start) { Read(start, 100); },
  };
  for (const auto& readSlice : patterns) {
    Open(Numbered(150000));
    for (uint64_t start = 0; start < 150000; start += 500) readSlice(start);
    // There are 300 slices. Starting over for each would read about 150 times the size of the
    // file.
    EXPECT_LT(file_->bytesRead, 3 * file_->bytes.size());
  }
}

// Each column goes on from where the last one left a line, and the end of the data leaves the
// cached bytes for the next column.
TEST_F(CsvChannelsTest, ReadsColumnAfterColumnInAboutOnePass) {
  const std::tuple<uint64_t, uint64_t, uint64_t, bool, uint64_t> cases[] = {
      // lines, columns, columns read, line by line, bytes read in file sizes
      {500, 2, 2, false, 1},        {100000, 2, 2, false, 1},  // as much as the read cache holds
      {3, 200000, 500, false, 3},   {3, 200000, 500, true, 2},
      {10, 100000, 2000, false, 2},  // lines longer than the read cache holds
  };
  for (const auto& [lines, columns, read, lineByLine, passes] : cases) {
    SCOPED_TRACE(testing::Message() << lines << " by " << columns);
    Open(Sevens(lines, columns));
    // The flag picks one of the two loops: whole columns one after another, or all columns of a
    // line before the next line.
    for (uint64_t column = 0; column < read && !lineByLine; ++column) {
      ASSERT_EQ(Read(0, lines, column), Doubles(lines, 7));
    }
    for (uint64_t line = 0; line < lines && lineByLine; ++line) {
      for (uint64_t column = 0; column < read; ++column)
        ASSERT_EQ(Read(line, 1, column), Doubles{7});
    }
    // Going through the lines from their beginning for each column could cost a pass per column,
    // up to 2000 in the last case, where two are allowed.
    EXPECT_LE(file_->bytesRead, passes * file_->bytes.size());
  }
}

// As when a host draws a column again: its fields are found where they began.
TEST_F(CsvChannelsTest, ReadsAColumnAgainFromItsFields) {
  constexpr uint64_t kLast = 199999;
  std::string line;
  for (uint64_t field = 0; field <= kLast; ++field) line += std::to_string(field % 10) + ",";
  line.back() = '\n';
  Open(line + line + line);
  // The last field holds 199999 % 10, which is 9.
  for (int pass = 0; pass < 3; ++pass) ASSERT_EQ(Read(0, 3, kLast), Doubles(3, 9));
  // The first pass has to go through the whole file. Half a file size is left for the other two,
  // so they cannot search the lines again.
  EXPECT_LT(file_->bytesRead, 3 * file_->bytes.size() / 2);
}

// What is kept of lines longer than the read cache goes with the rest of the cache.
TEST_F(CsvChannelsTest, ReadsWhatWasRewrittenOnceTheCacheIsDiscarded) {
  Open(Sevens(10, 100000));
  for (uint64_t column = 0; column < 10; ++column) ASSERT_EQ(Read(0, 10, column), Doubles(10, 7));
  // The digits are replaced one for one, so remembered places stay right and only the bytes are
  // out of date.
  std::ranges::replace(file_->bytes, '7', '8');
  channels_->GetBlock()->DiscardCache();
  EXPECT_EQ(Read(0, 10, 10), Doubles(10, 8));
  std::ranges::replace(file_->bytes, '8', '9');
  // Seek drops the cached bytes as well, unlike SeekCached, so the 9s must show without
  // DiscardCache.
  channels_->GetBlock()->Seek(0);
  EXPECT_EQ(Read(0, 10, 11), Doubles(10, 9));
}

TEST_F(CsvChannelsTest, ResetForgetsAllThatWasKnownOfTheFile) {
  Open(Numbered(2000));
  EXPECT_EQ(channels_->GetLineCount(), 2000u);
  // Leaves the reader with places in the old file, which would be wrong in the new one because its
  // lines are longer.
  Read(1, 1);
  file_->bytes = "head\nlonger,7\nlonger,\nlonger,9\n";
  channels_->Reset(5, 3);
  EXPECT_EQ(channels_->GetLineCount(), 3u);
  EXPECT_EQ(channels_->GetStartPosition(), 5u);
  EXPECT_EQ(Read(2, 1), Doubles{9});

  // The status of this slice is Value and is kept for the next question.
  Read(0, 1);
  channels_->Reset(14, 2);
  EXPECT_EQ(StatusesOf(0, 1), Statuses{Empty});
}

TEST_F(CsvChannelsTest, ReadsTheLeadingLinesOfWholeBlocks) {
  Open(Numbered(45));
  // Blocks have 10 lines, of which the first 3 are read: 0, 1, 2, 10, 11, 12, 20 and so on.
  // Skipping 4 of these values starts at 11.
  EXPECT_EQ(Blocked(10, 3, 4, 5), (Doubles{11, 12, 20, 21, 22}));
  EXPECT_EQ(Blocked(10, 3, 8, 9), (Doubles{22, 30, 31, 32}));
  EXPECT_EQ(Blocked(5, 5, 38, 9), Sequence(38, 7));
  // Four whole blocks give 12 values. Skipping all of them leaves nothing, and skipping 13 is an
  // error, as the last check shows.
  EXPECT_EQ(Blocked(10, 3, 12, 9), Doubles{});
  EXPECT_EQ(Blocked(10, 0, 0, 9), Doubles{});
  EXPECT_EQ(FileFailureOf([&] { Blocked(0, 3, 0, 1); }),
            FileFailure(tStatus::BadRange, u"0 is not a valid number for maxsamples!"));
  EXPECT_EQ(FileFailureOf([&] { Blocked(10, 0, 1, 1); }),
            FileFailure(tStatus::BadRange, u"If samples is 0 you cannot skip anything!"));
  EXPECT_EQ(FileFailureOf([&] { Blocked(10, 3, 13, 1); }),
            FileFailure(tStatus::BadRange, u"Not enough values to be skipped!"));
}

// Turns the outcome into something that can be compared with the model's: nothing on success,
// otherwise code and text. Other kinds of exception pass through.
template <typename Action>
std::optional<FileFailure> FailureIfAny(Action action) {
  try {
    action();
    return std::nullopt;
  } catch (const Exception& failure) {
    return FileFailure(failure.GetCode(), test::Text(failure.GetText()));
  }
}

// The column reader as it is meant to be, over a naive reader: the line after a slice is where
// reading the slice has led, and any other line is searched for from the data start.
class NaiveColumns {
 public:
  using Field = test::NaiveReader::Field;

  explicit NaiveColumns(test::NaiveReader reader) : reader_(std::move(reader)) {}

  test::Dialect& Dialect() { return reader_.dialect; }

  uint64_t CountLines() {
    if (!HasLines()) return 0;
    reader_.SeekCharacter(0);
    // SkipLine tells whether another line follows, so the first line has to be counted beforehand.
    uint64_t lines = 1;
    while (reader_.SkipLine()) ++lines;
    return lines;
  }

  // Nothing if the start line does not exist.
  std::optional<std::vector<Field>> Read(uint64_t column, uint64_t start, uint64_t count) {
    if (!GoToLine(start)) return std::nullopt;
    std::vector<Field> fields;
    for (uint64_t i = 0; i < count; ++i) {
      // Goes on even where the line has run out of fields, so that a missing column is reported by
      // the status of its last read.
      for (uint64_t skipped = 0; skipped < column; ++skipped) reader_.ReadField();
      fields.push_back(reader_.ReadField());
      // The data ends here, so the result is short and no following line is remembered.
      if (!reader_.SkipLine()) return fields;
    }
    // The reader now stands at the beginning of the line after the slice.
    following_ = {start + count, reader_.Index()};
    return fields;
  }

 private:
  struct Bookmark {
    uint64_t line;
    size_t index;
  };

  bool HasLines() {
    reader_.SeekCharacter(0);
    return !reader_.ReadLine(1).empty();
  }

  bool GoToLine(uint64_t line) {
    if (line == 0) {
      if (!HasLines()) return false;
      // HasLines has read from the data, so the reader must be put back.
      reader_.SeekCharacter(0);
    } else if (line == visited_.line || line == following_.line) {
      // The remembered places are part of the expected behaviour and not a shortcut: the real
      // reader goes on from them too.
      reader_.SeekCharacter(line == visited_.line ? visited_.index : following_.index);
    } else {
      reader_.SeekCharacter(0);
      for (uint64_t skipped = 0; skipped < line; ++skipped) {
        if (!reader_.SkipLine()) return false;
      }
    }
    visited_ = {line, reader_.Index()};
    return true;
  }

  test::NaiveReader reader_;
  Bookmark visited_ = {0, 0};
  Bookmark following_ = {0, 0};
};

// Random files of lines and fields, some after empty lines, random dialects, and reads in the
// orders that hosts use and in any other; now and then the file grows by a commit.
class ColumnTrial {
 public:
  // All choices come from the seed, so a failing trial can be repeated by its number. Adding or
  // moving a random draw changes all that follow it.
  explicit ColumnTrial(uint32_t seed)
      : random_(seed), encoding_{1 + seed % 3}, alphabet_(test::AlphabetOf(encoding_)) {
    // UINT64_MAX stands here twice and so is drawn in two of five trials.
    constexpr uint64_t kReadLimits[] = {3, 64, 129, UINT64_MAX, UINT64_MAX};
    const size_t kIndexLimits[] = {0, CsvLineIndex::LimitFor(4096), CsvLineIndex::kDefaultLimit};
    file_->longestRead = kReadLimits[Below(std::size(kReadLimits))];
    block_->SetLocaleName(u".932");
    // One file in three begins with one to three line ends before its first line.
    for (size_t empty = Below(3) ? 0 : 1 + Below(3); empty > 0; --empty) {
      Add(LetterFor(Below(2) ? u'\n' : u'\r'));
    }
    // One seed in forty gives a long file of 6000 lines. The others stay below 8 or below 120
    // lines, so that ends and errors come up often.
    AddLines(seed % 40 == 0 ? 6000 : Below(Below(2) ? 8 : 120));
    grows_ = Below(2) == 0;
    // Half a character at the end of the file, which the model is not told of: the reader must act
    // as if it were not there. Files that grow do not get one, because the next byte added would
    // complete it. In Ansi it would be a whole character.
    if (!grows_ && encoding_ != CsvEncoding::Ansi && Below(2)) file_->bytes += '\x83';
    model_.emplace(test::NaiveReader(text_, offsets_));
    // Needs the model, which holds the dialect, and must come before the first line is counted.
    ChooseDialect();
    channels_ = Adopt<ICsvChannels>(
        new CsvChannelsImp(0, block_.Get(), std::nullopt, kIndexLimits[Below(3)]));
    lines_ = model_->CountLines();
  }

  void Step() {
    // Four steps in nine read strings and two read numbers; counting, disturbing and growing get
    // one each.
    switch (Below(9)) {
      case 0: ASSERT_EQ(channels_->GetLineCount(), lines_); break;
      case 1: Disturb(); break;
      case 2: Grow(); break;
      case 3:
      case 4: ReadNumbers(); break;
      default: ReadStrings();
    }
  }

 private:
  // The limit must not be 0. The result is below it, so Below(2) is a coin toss.
  size_t Below(size_t limit) { return random_() % limit; }
  const test::Letter& AnyLetter() { return alphabet_[Below(alphabet_.size())]; }
  // The character must be in the alphabet, since the place found is used at once.
  const test::Letter& LetterFor(char16_t ch) {
    return *std::ranges::find(alphabet_, ch, &test::Letter::ch);
  }

  // Keeps three things in step: the text for the model, the bytes for the file, and the byte
  // offset at which each character ends and the next begins. There is always one offset more than
  // there are characters.
  void Add(const test::Letter& letter) {
    text_ += letter.ch;
    file_->bytes += letter.bytes;
    offsets_.push_back(file_->bytes.size());
  }

  // Mostly digits between commas, with quotes, line ends of both kinds, and now and then any
  // letter.
  void AddLines(size_t count) {
    for (size_t line = 0; line < count; ++line) {
      // No fields at all gives an empty line, and the most is six.
      for (size_t field = 0, fields = Below(7); field < fields; ++field) {
        if (field > 0) Add(LetterFor(u','));
        const bool quoted = Below(6) == 0;
        if (quoted) Add(LetterFor(u'"'));
        for (size_t length = Below(5); length > 0; --length) {
          Add(Below(10) == 0 ? AnyLetter() : LetterFor(u'7'));
        }
        // In one case of three the quote stays open, so that the field can run on into the
        // following lines.
        if (quoted && Below(3)) Add(LetterFor(u'"'));
      }
      if (Below(3) == 0) Add(LetterFor(u'\r'));
      Add(LetterFor(u'\n'));
    }
  }

  // One time in eight the usual characters are dropped, and one in six adds a random letter, then
  // perhaps another. A dialect may thus have no delimiter or several.
  std::u16string Mostly(std::u16string usual) {
    if (Below(8) == 0) usual.clear();
    while (Below(6) == 0) usual += AnyLetter().ch;
    return usual;
  }

  void ChooseDialect() {
    test::Dialect& dialect = model_->Dialect();
    // The parts in braces are evaluated from left to right, so a seed always gives the same
    // dialect.
    dialect = {Mostly(u","), Mostly(u"\r\n"),
               u"",          Below(2) ? Mostly(u" ") : u"",
               Mostly(u"#"), Below(3) ? u"" : Mostly(u"N")};
    if (Below(4) != 0) dialect.quotes = Below(4) ? u'"' : AnyLetter().ch;
    // The block gets the very dialect that the model uses; without that the two could not be
    // compared.
    test::ApplyDialect(dialect, *block_);
  }

  // The orders of hosts: on along a column, across the columns of a slice, column after column, the
  // same slice again.
  void ChooseSlice() {
    switch (Below(7)) {
      case 0:
        column_ = Below(9);
        // Reaches up to one line past the first missing one, so that reads which must throw come
        // up too.
        start_ = Below(lines_ + 2);
        count_ = Below(3) ? Below(9) : Below(lines_ + 2);
        break;
      case 1: start_ += count_; break;
      case 2:
      case 3: ++column_; break;
      case 4:
        ++column_;
        start_ = 0;
        count_ = lines_;
        break;
      case 5: break;  // the same slice again
      // Goes on to the next slice, either with the first column again or with the next one.
      default: column_ = Below(2) ? 0 : column_ + 1, start_ += count_;
    }
    // Starts over once the walk has left the file. Columns up to 12 are kept, more than AddLines
    // writes, so that missing fields are asked for as well.
    if (column_ > 12 || start_ > lines_ + 1) column_ = start_ = 0;
  }

  // What the column reader must read, or nothing where it must throw.
  std::optional<std::vector<NaiveColumns::Field>> Expected(uint64_t& column, uint64_t& start,
                                                           uint64_t& count) {
    // To be called once for each read of the real reader: the model remembers lines as the reader
    // does, so both must see the same reads in the same order.
    ChooseSlice();
    column = column_, start = start_, count = count_;
    return model_->Read(column, start, count);
  }

  void ReadStrings() {
    uint64_t column = 0, start = 0, count = 0;
    const auto fields = Expected(column, start, count);
    // The mark has to survive where a line lacks the column, and must be replaced, even by an
    // empty text, where the field exists.
    std::vector<kbl::String> texts(count, u"?");
    uint64_t read = 99;
    const auto failure =
        FailureIfAny([&] { channels_->ReadStrings(column, start, count, read, texts.data()); });
    // The reader must throw exactly when the model finds no start line, and with this one failure.
    ASSERT_EQ(failure, fields ? std::nullopt : std::optional(kTooFewLines));
    if (!fields) return;
    ASSERT_EQ(read, fields->size());
    CoTaskVector<CsvStatus> statuses;
    channels_->ReadStatuses(column, FileDataType::String, start, count, statuses);
    ASSERT_EQ(statuses.Size(), read);
    for (size_t line = 0; line < read; ++line) {
      const bool present = (*fields)[line].status != NoField;
      ASSERT_EQ(statuses.At(static_cast<uint32_t>(line)), present ? Value : NoField) << line;
      ASSERT_EQ(test::Text(texts[line]), present ? (*fields)[line].text.c_str() : u"?") << line;
    }
  }

  // The statuses alone, as those of numbers: present fields are values or empty.
  void ReadNumbers() {
    uint64_t column = 0, start = 0, count = 0;
    const auto fields = Expected(column, start, count);
    std::vector<double> values(count);
    uint64_t read = 99;
    const auto failure =
        FailureIfAny([&] { channels_->ReadDoubles(column, start, count, read, values.data()); });
    ASSERT_EQ(failure, fields ? std::nullopt : std::optional(kTooFewLines));
    if (!fields) return;
    ASSERT_EQ(read, fields->size());
    CoTaskVector<CsvStatus> cached, fresh;
    // The first answer may be the one kept from the read above, which is handed out once. The
    // second has to come from the fields, and both must agree.
    channels_->ReadStatuses(column, FileDataType::Float64, start, count, cached);
    channels_->ReadStatuses(column, FileDataType::Float64, start, count, fresh);
    ASSERT_EQ(cached.Size(), read);
    ASSERT_TRUE(std::ranges::equal(cached, fresh));
    for (size_t line = 0; line < read; ++line) {
      const CsvStatus expected = (*fields)[line].status;
      const CsvStatus status = cached.At(static_cast<uint32_t>(line));
      // The model does not know which texts are numbers, so a field with text in it may turn out
      // to be empty. The other statuses must match exactly.
      ASSERT_TRUE(status == expected || (expected == Value && status == Empty)) << line;
    }
  }

  // Others use the block between two reads.
  void Disturb() {
    // Moves the file underneath the block, whose next request must therefore find its own place.
    file_->Seek(Below(100));
    if (Below(3) == 0) block_->DiscardCache();
    // The offsets are those of whole characters, so the block is never put into the middle of one.
    block_->SeekCached(offsets_[Below(offsets_.size())]);
    block_->SkipLines(Below(3));
  }

  // As a commit does: more lines at the end, and the new count told.
  void Grow() {
    if (!grows_) return;
    AddLines(Below(6));
    // Copied first, because making the new model destroys the old one along with its dialect.
    const test::Dialect dialect = model_->Dialect();
    model_.emplace(test::NaiveReader(text_, offsets_));
    model_->Dialect() = dialect;
    lines_ = model_->CountLines();
    // The new model remembers no lines, and the reset makes the reader forget its own, so both go
    // on from the same state.
    channels_->Reset(0, lines_);
  }

  // Members are set up in this order: the encoding and the file must stand before the block that
  // is made from them.
  std::mt19937 random_;
  const CsvEncoding encoding_;
  const std::vector<test::Letter> alphabet_;
  const CountedPtr<MemoryFile> file_ = MemoryFile::Holding("");
  const CountedPtr<CsvBlockImp> block_ =
      Adopt(new CsvBlockImp(file_.Get(), encoding_, 0, u',', CsvBlockImp::kCurrentVersion));
  std::u16string text_;
  std::vector<uint64_t> offsets_ = {0};
  bool grows_ = false;
  std::optional<NaiveColumns> model_;
  CsvChannelsPtr channels_;
  uint64_t lines_ = 0;
  uint64_t column_ = 0, start_ = 0, count_ = 0;
};

TEST(CsvChannelsTrial, AgreesWithANaiveReaderInAnyOrderOfReads) {
  for (uint32_t seed = 0; seed < 400; ++seed) {
    ColumnTrial trial(seed);
    for (int step = 0; step < 60; ++step) {
      // A failed assertion only leaves the step itself, so it is caught here to end the whole
      // trial. The message gives the seed and step to repeat.
      ASSERT_NO_FATAL_FAILURE(trial.Step()) << "seed " << seed << ", step " << step;
    }
  }
}

TEST_F(CsvChannelsTest, NeedsABlock) {
  EXPECT_EQ(FileFailureOf([] { CreateCsvChannels(0, nullptr, 1); }),
            FileFailure(tStatus::InvalidState, u"No block given!"));
}

TEST_F(CsvChannelsTest, AFailureLeavesNothingWrongBehind) {
  for (const Request kind : {Request::Allocation, Request::Read, Request::Seek}) {
    test::SweepFaults(kind, [&](Fault& fault) {
      Open(Numbered(60));
      // The file has 350 bytes, so small reads give the sweep several of them to fail and not just
      // one.
      file_->longestRead = 50;
      const auto failure = fault.During([&] {
        channels_->GetLineCount();
        Read(10, 20);
        Read(30, 20);
      });
      // A fault may neither be hidden nor show up as a failure when it has not struck.
      EXPECT_EQ(failure != nullptr, fault.HasStruck());
      // Asked right after the failure: statuses of a read that broke off halfway must not be
      // handed out as those of the slice.
      EXPECT_EQ(StatusesOf(10, 20), Statuses(20, Value));
      EXPECT_EQ(StatusesOf(30, 20), Statuses(20, Value));
      // Goes backwards through the file, so that lines are also looked up from places remembered
      // before the failure.
      for (const uint64_t start : {50u, 30u, 10u}) EXPECT_EQ(Read(start, 10), Sequence(start, 10));
      // A count that was broken off must not have been kept as the number of lines.
      EXPECT_EQ(channels_->GetLineCount(), 60u);
    });
  }
}

}  // namespace
}  // namespace qo::util::file
