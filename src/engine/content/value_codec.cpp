/*
 * Turns a tree of values into bytes and back, depth first, each value being a tag followed by what
 * that tag needs. Encoder and Decoder walk the tree in the same order and build up the same
 * running state: the table of texts met so far and the place of the latest value. The bytes make
 * sense only against that state, so they cannot be read from the middle, and a change to one side
 * needs its mirror in the other.
 */
#include "engine/content/value_codec.h"

#include "engine/content/byte_stream.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace wenla {
namespace {

/// `Place` stands before a value whose file or line differs from those of the value before it.
/// `Decimal` is a real with at most four decimals, as nearly all are, in a fraction of the bytes.
enum class Tag { Null, False, True, Integer, Decimal, Real, Text, List, Map, Place };

// Also the divisor when reading: 1.25 is stored as the whole number 12500.
constexpr double kDecimalSteps = 10000;
// Below this bound the scaled number stays under 1e13, which both a double and a 64-bit integer
// hold exactly.
constexpr double kLargestDecimal = 1e9;
// Reading recurses once per level, so this bounds the stack that damaged bytes can use up. The
// root is at depth 0, and depth 200 is still accepted.
constexpr int kDeepestNesting = 200;

/// Interleaves the signs, so that small negative numbers are short too.
std::uint64_t Folded(std::int64_t number) {
    // The numbers 0, -1, 1, -2 become 0, 1, 2, 3. The shift is done on the unsigned form, where
    // bits lost at the top are well defined.
    return number < 0 ? ~(static_cast<std::uint64_t>(number) << 1) : static_cast<std::uint64_t>(number) << 1;
}

// The lowest bit carries the sign: 3 is odd, so it becomes ~1, which is -2.
std::int64_t Unfolded(std::uint64_t number) {
    return static_cast<std::int64_t>(number % 2 == 0 ? number >> 1 : ~(number >> 1));
}

// Good for one document: the text table and the place carry over from value to value and are not
// reset.
class Encoder {
public:
    std::string Encode(const Value& value) {
        Write(value);
        return out_.Take();
    }

private:
    void Write(Tag tag) { out_.Number(static_cast<std::uint64_t>(tag)); }

    /// A text is spelt out once, and named by its number from then on.
    void WriteText(std::string text) {
        // A new text gets the count of those before it as its number, which is how the decoder
        // knows that the spelling follows. The texts a, b, a are written as 0 a, 1 b, 0.
        const auto [known, isNew] = texts_.emplace(std::move(text), texts_.size());
        out_.Number(known->second);
        if (isNew) {
            out_.Text(known->first);
        }
    }

    void WriteReal(double real) {
        const double steps = std::round(real * kDecimalSteps);
        // This is the same division that the decoder makes, so the short form is taken only when
        // it gives the number back: 0.1 passes as 1000 steps, while a third does not. NaN and the
        // infinities fail the test too and go out as raw bits.
        if (std::abs(real) < kLargestDecimal && steps / kDecimalSteps == real) {
            Write(Tag::Decimal);
            out_.Number(Folded(static_cast<std::int64_t>(steps)));
            return;
        }
        std::uint64_t bits = 0;
        std::memcpy(&bits, &real, sizeof bits);
        Write(Tag::Real);
        out_.Number(bits);
    }

    void Write(const Value& value) {
        const Origin& origin = value.WrittenAt();
        // Both sides start from a default Origin, so the first value needs a Place only if it
        // differs from that.
        if (origin.Line() != place_.Line() || origin.File() != place_.File()) {
            place_ = origin;
            Write(Tag::Place);
            WriteText(std::string(origin.File()));
            out_.Number(static_cast<std::uint64_t>(origin.Line()));
        }
        switch (value.GetKind()) {
        case Value::Kind::Null:
            return Write(Tag::Null);
        case Value::Kind::Bool:
            return Write(value.AsBool() ? Tag::True : Tag::False);
        case Value::Kind::Integer:
            Write(Tag::Integer);
            return out_.Number(Folded(value.AsInteger()));
        case Value::Kind::Real:
            return WriteReal(value.AsDouble());
        case Value::Kind::Text:
            Write(Tag::Text);
            return WriteText(value.AsText());
        case Value::Kind::List:
            Write(Tag::List);
            out_.Number(value.Items().size());
            for (const Value& item : value.Items()) {
                Write(item);
            }
            return;
        case Value::Kind::Map:
            Write(Tag::Map);
            out_.Number(value.Members().size());
            for (const Value::Member& member : value.Members()) {
                WriteText(member.key);
                Write(member.value);
            }
            return;
        }
    }

    ByteWriter out_;
    std::unordered_map<std::string, std::size_t> texts_;
    Origin place_;
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : in_(bytes) {}

    Value Decode() {
        Value value = Read(0);
        in_.ExpectEnd();
        return value;
    }

private:
    // Place must stay the last tag, since it sets the bound for all of them.
    Tag ReadTag() { return static_cast<Tag>(in_.NumberBelow(static_cast<std::uint64_t>(Tag::Place) + 1)); }

    std::string_view ReadText() {
        // One more than the known numbers is allowed: a number equal to the count announces a new
        // text.
        const std::size_t number = in_.NumberBelow(texts_.size() + 1);
        if (number == texts_.size()) {
            texts_.push_back(in_.Text());
        }
        return texts_[number];
    }

    Value Read(int depth) {
        if (depth > kDeepestNesting) {
            throw DamagedData("it is nested too deeply");
        }
        Tag tag = ReadTag();
        if (tag == Tag::Place) {
            const std::string_view file = ReadText();
            const auto line = static_cast<int>(in_.NumberBelow(std::numeric_limits<int>::max()));
            place_ = file == place_.File() ? place_.AtLine(line) : Origin(file, line);
            // Only one Place may stand before a value. A second one reaches ReadBody, which
            // throws.
            tag = ReadTag();
        }
        const Origin origin = place_;
        Value value = ReadBody(tag, depth);
        value.SetWrittenAt(origin);
        return value;
    }

    Value ReadBody(Tag tag, int depth) {
        switch (tag) {
        case Tag::Null:
            return {};
        case Tag::False:
        case Tag::True:
            return tag == Tag::True;
        case Tag::Integer:
            return Unfolded(in_.Number());
        case Tag::Decimal:
            return static_cast<double>(Unfolded(in_.Number())) / kDecimalSteps;
        case Tag::Real: {
            const std::uint64_t bits = in_.Number();
            double real = 0;
            std::memcpy(&real, &bits, sizeof real);
            return real;
        }
        case Tag::Text:
            return ReadText();
        case Tag::List: {
            std::vector<Value> items;
            for (std::size_t left = in_.Count(); left > 0; --left) {
                items.push_back(Read(depth + 1));
            }
            return Value::List(std::move(items));
        }
        case Tag::Map: {
            std::vector<Value::Member> members;
            for (std::size_t left = in_.Count(); left > 0; --left) {
                // Braces evaluate their parts from left to right, so the key is read before the
                // value, as it was written. The arguments of an ordinary function call would have
                // no such fixed order.
                members.push_back({std::string(ReadText()), Read(depth + 1)});
            }
            return Value::Map(std::move(members));
        }
        case Tag::Place:
            break;
        }
        throw DamagedData("a value is missing");
    }

    ByteReader in_;
    // These are views, not copies, so the bytes being decoded must stay alive until Decode
    // returns.
    std::vector<std::string_view> texts_;
    Origin place_;
};

} // namespace

std::string EncodeValue(const Value& value) {
    return Encoder().Encode(value);
}

Value DecodeValue(std::string_view bytes) {
    return Decoder(bytes).Decode();
}

} // namespace wenla
