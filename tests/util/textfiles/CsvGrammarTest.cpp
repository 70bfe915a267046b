// The reader against a naive one, on random texts, dialects and sequences of operations.

#include <gtest/gtest.h>

#include <random>

#include "support/Checks.h"
#include "util/textfiles/CsvBlockImp.h"
#include "util/textfiles/MemoryFile.h"
#include "util/textfiles/NaiveReader.h"

namespace qo::util::file {
namespace {

using test::AlphabetOf;
using test::Letter;
using test::Text;

// A field that holds no number is no value, whatever comes after the number: "7a" is one.
CsvStatus AsNumber(const test::NaiveReader::Field& field) {
  // Only the first 60 characters count, so a digit that follows 60 blanks comes too late and the
  // field is Empty.
  constexpr size_t kLongestNumber = 60;
  const std::u16string_view text = std::u16string_view(field.text).substr(0, kLongestNumber);
  const size_t start = std::min(text.find_first_not_of(u" \t\n\v\f\r"), text.size());
  // Steps over one sign and then one point at most. In " -.5" `start` is 1, and `digit` goes from
  // 2 to 3, where it finds the 5.
  size_t digit = start + (start < text.size() && (text[start] == u'-' || text[start] == u'+'));
  digit += digit < text.size() && text[digit] == u'.';
  const bool isNumber = digit < text.size() && u'0' <= text[digit] && text[digit] <= u'9';
  return field.status == CsvStatus::Value && !isNumber ? CsvStatus::Empty : field.status;
}

// Applies each random operation to both readers and compares what they give. The random choices
// come from `random_` alone, so a seed repeats its whole trial.
class Trial {
 public:
  explicit Trial(uint32_t seed)
      : random_(seed),
        encoding_{1 + seed % 3},
        alphabet_(AlphabetOf(encoding_)),
        naive_(Compose()) {
    constexpr uint64_t kReadLimits[] = {1, 2, 3, 7, 64, 129, UINT64_MAX, UINT64_MAX};
    file_->longestRead = kReadLimits[Below(std::size(kReadLimits))];
    block_.Reset(new CsvBlockImp(file_.Get(), encoding_, 0, u',', CsvBlockImp::kCurrentVersion));
    block_->SetLocaleName(u".932");
    ChooseDialect();
  }

  void Step() {
    switch (Below(12)) {
      case 0: Seek(); break;
      case 1: ASSERT_EQ(block_->NextLine(), naive_.SkipLine()); break;
      case 2: SkipLines(Below(3)); break;
      case 3:
      case 4: SkipValues(Below(Below(2) ? 4 : 40)); break;
      case 5:
      case 6: ReadString(); break;
      case 7: ReadRawValue(); break;
      case 8: Locate(); break;
      case 9:
        ASSERT_EQ(block_->SkipTypedValue(FileDataType::Int32), AsNumber(naive_.ReadField()));
        break;
      case 10: ReadRaw(static_cast<uint32_t>(Below(6))); break;
      default: Disturb();
    }
    // Compared after each step, since results can agree while the positions have already drifted
    // apart.
    ASSERT_EQ(block_->Tell(), naive_.Tell());
  }

 private:
  // `limit` must not be 0.
  size_t Below(size_t limit) { return random_() % limit; }
  const Letter& AnyLetter() { return alphabet_[Below(alphabet_.size())]; }

  // From nothing but special characters to fields and lines that span several scanning windows.
  test::NaiveReader Compose() {
    const Letter& comma = alphabet_.front();
    const Letter& digit = *std::ranges::find(alphabet_, u'7', &Letter::ch);
    // One letter in `oddity` is drawn from the whole alphabet, and with 1 they all are. The others
    // are digits, with a comma about once in `fieldLength`.
    const size_t oddity = size_t{1} << Below(6);
    const size_t fieldLength = size_t{2} << Below(6);
    std::u16string text;
    for (size_t left = Below(Below(4) ? 1500 : 12); left > 0; --left) {
      const Letter& letter = Below(oddity) == 0 ? AnyLetter() : Below(fieldLength) ? digit : comma;
      text += letter.ch;
      file_->bytes += letter.bytes;
      offsets_.push_back(file_->bytes.size());
    }
    // The half character gets no entry in `offsets_`, so the block is expected to stop in front of
    // it. In ANSI the byte would be a whole character.
    if (encoding_ != CsvEncoding::Ansi && Below(2)) file_->bytes += '\x83';  // half a character
    return {text, offsets_};
  }

  // One time in five the usual characters are dropped, and random ones may be added, so the result
  // can also be empty.
  std::u16string Mostly(std::u16string usual) {
    if (Below(5) == 0) usual.clear();
    while (Below(5) == 0) usual += AnyLetter().ch;
    return usual;
  }

  void ChooseDialect() {
    test::Dialect& dialect = naive_.dialect;
    // The quotes are carried over because the block keeps its old quote character when it is given
    // none.
    dialect = {Mostly(u","),   Mostly(u"\r\n"), dialect.quotes,
               Mostly(u" \t"), Mostly(u"#"),    Mostly(u"N")};
    if (Below(3) != 0) dialect.quotes = Below(3) ? u'"' : AnyLetter().ch;
    test::ApplyDialect(dialect, *block_);
  }

  // Moves the file's own position behind the block's back. The naive reader is told of a new
  // dialect only, so `Tell` must stay the same.
  void Disturb() {
    file_->Seek(Below(100));
    if (Below(4) == 0) block_->DiscardCache();
    if (Below(8) == 0) ChooseDialect();
  }

  void Seek() {
    const size_t index = Below(offsets_.size());
    naive_.SeekCharacter(index);
    Below(2) ? block_->Seek(offsets_[index]) : block_->SeekCached(offsets_[index]);
  }

  void SkipLines(uint64_t count) {
    uint64_t skipped = 0;
    while (skipped < count && naive_.SkipLine()) ++skipped;
    ASSERT_EQ(block_->SkipLinesCount(count), skipped);
  }

  void SkipValues(uint64_t count) {
    uint64_t skipped = 0;
    while (skipped < count && naive_.ReadField().status != CsvStatus::NoField) ++skipped;
    ASSERT_EQ(block_->SkipValuesCount(count), skipped);
  }

  void ReadString() {
    const auto field = naive_.ReadField();
    const bool present = field.status != CsvStatus::NoField;
    kbl::String text = u"before";
    // An Empty field still counts as a Value here, with an empty text. Only NoField leaves `text`
    // untouched.
    ASSERT_EQ(block_->ReadString(text), present ? CsvStatus::Value : CsvStatus::NoField);
    ASSERT_EQ(Text(text), present ? field.text.c_str() : u"before");
  }

  void ReadRawValue() {
    const auto field = naive_.ReadField();
    CharVector raw = {u'?'};
    ASSERT_EQ(block_->ReadRawValue(raw), field.status);
    // Trimmed characters at the end come back as zeros, followed by one more zero: "7" and two
    // trimmed blanks give 7, 0, 0, 0. Without a value, `raw` keeps its old content.
    ASSERT_EQ(std::u16string(raw.begin(), raw.end()),
              field.status == CsvStatus::Value ? field.text + std::u16string(field.trimmed + 1, 0)
                                               : u"?");
  }

  void Locate() {
    const auto field = naive_.ReadField();
    uint64_t position = 0;
    uint16_t length = 1;
    ASSERT_EQ(block_->NextValue(position, length), field.status != CsvStatus::NoField);
    // Without a field, or for the no-value text, the position is UINT64_MAX and the length 0, so
    // both variables must be overwritten.
    ASSERT_EQ(position, field.position);
    ASSERT_EQ(length, field.text.size());
    kbl::String text = u">";
    // Appends to `text`, and must not move the reading position that `Step` checks next.
    block_->ReadStringAt(position, length, text);
    ASSERT_EQ(Text(text), u">" + field.text);
  }

  void ReadRaw(uint32_t count) {
    // A count of 0 means no limit for `ReadLine`, but no characters for `ReadChars`.
    const bool wholeLine = Below(2);
    kbl::String text;
    const CsvStatus status =
        wholeLine ? block_->ReadLine(text, count) : block_->ReadChars(text, count);
    ASSERT_EQ(Text(text), wholeLine ? naive_.ReadLine(count) : naive_.ReadChars(count));
    ASSERT_EQ(status, text.IsEmpty() ? CsvStatus::Empty : CsvStatus::Value);
  }

  // `Compose` runs while `naive_` is initialised and uses `random_`, `alphabet_`, `file_` and
  // `offsets_`, so these must stay declared before it.
  std::mt19937 random_;
  const CsvEncoding encoding_;
  const std::vector<Letter> alphabet_;
  const CountedPtr<test::MemoryFile> file_ = test::MemoryFile::Holding("");
  std::vector<uint64_t> offsets_ = {0};
  test::NaiveReader naive_;
  CountedPtr<CsvBlockImp> block_;
};

TEST(CsvGrammarTest, AgreesWithANaiveReader) {
  for (uint32_t seed = 0; seed < 1500; ++seed) {
    Trial trial(seed);
    for (int step = 0; step < 100; ++step) {
      // A fatal failure in a helper only leaves that helper. This check ends the test at the first
      // difference, before later steps fail as a consequence.
      ASSERT_NO_FATAL_FAILURE(trial.Step()) << "seed " << seed << ", step " << step;
    }
  }
}

}  // namespace
}  // namespace qo::util::file
