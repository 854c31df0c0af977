/*
 * Walks once through an SVG's text and stops at the first place where it is not a whole XML
 * document with an svg root. Checker moves one position forward through prolog, root tag, content
 * and trailer, and keeps the elements still open on a stack that end tags must unwind in order.
 * Whatever breaks a rule throws Broken with the byte offset at fault, and svgDocumentError turns
 * that offset into a line number. Names are kept as views into the text, so it must outlive the
 * check.
 */
#include "runtime/sdl/svg_document.h"

#include <stdexcept>
#include <vector>

#include "runtime/excerpt.h"

namespace rt::sdl {

namespace {

// Carries an offset rather than a line, so lines are counted only once something is wrong.
struct Broken : std::runtime_error {
    Broken(std::size_t at, const std::string& what) : std::runtime_error(what), at(at) {}
    std::size_t at;
};

bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool nameStart(char c) {
    // Any byte from 0x80 up counts as part of a name, so UTF-8 letters pass without being decoded.
    // The cast matters where char is signed and such bytes are negative.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (unsigned char)c >= 0x80;
}
bool nameChar(char c) { return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Line ends as everywhere else in the game: LF, CR LF or a lone CR.
int lineAt(std::string_view text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
    return line;
}

// A name from the file as a message shows it: short and printable.
std::string shown(std::string_view name) {
    const std::string q = excerpt(name, 30);
    return q.substr(1, q.size() - 2);
}
std::string tag(std::string_view name) { return "<" + shown(name) + ">"; }

class Checker {
public:
    explicit Checker(std::string_view text) : t_(text) {}

    void document() {
        miscellany(true);
        if (pos_ >= t_.size()) throw Broken(pos_, "no <svg> element");
        if (t_[pos_] != '<') throw Broken(pos_, "text " + excerpt(t_.substr(pos_), 20) + " before the <svg> element");
        const std::size_t rootAt = pos_;
        const std::string_view root = startTag();
        // The name is compared whole, prefix included, so a root written as <svg:svg> is refused.
        if (root != "svg") throw Broken(rootAt, "the root element is " + tag(root) + ", not <svg>");
        if (!open_.empty()) content();
        miscellany(false);
        if (pos_ < t_.size())
            throw Broken(pos_, "text " + excerpt(t_.substr(pos_), 20) + " after the closing </svg>");
    }

private:
    // Near the end substr gives a shorter piece, which simply does not match; pos_ must not be
    // beyond the text, or substr throws.
    bool at(std::string_view s) const { return t_.substr(pos_, s.size()) == s; }
    void skipSpace() {
        while (pos_ < t_.size() && space(t_[pos_])) ++pos_;
    }
    // Moves past `end`, which must come before the text is over.
    void skipPast(std::string_view end, const char* what) {
        const std::size_t found = t_.find(end, pos_);
        if (found == std::string_view::npos) throw Broken(pos_, std::string(what) + " is never closed");
        pos_ = found + end.size();
    }
    // Comments, processing instructions and (before the root) a DOCTYPE, with whitespace.
    void miscellany(bool prolog) {
        // Takes any number of these in any order and stops at the first other thing, leaving the
        // caller to judge it. After the root, a DOCTYPE is therefore reported as stray text.
        for (;;) {
            skipSpace();
            if (at("<!--")) skipPast("-->", "a comment");
            else if (at("<?")) skipPast("?>", "a processing instruction");
            else if (prolog && at("<!DOCTYPE")) doctype();
            else return;
        }
    }
    void doctype() {
        const std::size_t from = pos_;
        char quote = 0;
        int depth = 0;  // inside the [internal subset]
        // Starts behind the 9 characters of "<!DOCTYPE". A '>' ends it only outside quotes and
        // brackets: in <!DOCTYPE svg [<!ENTITY a "]>">]> the quoted "]>" is passed over, the next
        // '>' is still at depth 1, and the last one closes.
        for (pos_ += 9; pos_ < t_.size(); ++pos_) {
            const char c = t_[pos_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth <= 0) {
                ++pos_;
                return;
            }
        }
        throw Broken(from, "the DOCTYPE is never closed");
    }
    std::string_view name(const char* what) {
        const std::size_t from = pos_;
        if (pos_ >= t_.size()) throw Broken(pos_, "the text ends inside a tag");
        if (!nameStart(t_[pos_])) throw Broken(pos_, std::string("no name for ") + what);
        while (pos_ < t_.size() && nameChar(t_[pos_])) ++pos_;
        return t_.substr(from, pos_ - from);
    }
    // At '<' of a start tag: reads it whole and opens its element unless it is empty (/>).
    std::string_view startTag() {
        const std::size_t from = pos_++;
        const std::string_view name = this->name("a tag");
        const std::string where = "the " + tag(name) + " tag";
        for (;;) {
            // Remembered to see whether any whitespace came before the next attribute: a="1"b="2"
            // is refused, while '>' and "/>" may follow a value directly and so are tested first.
            const std::size_t before = pos_;
            skipSpace();
            if (pos_ >= t_.size()) throw Broken(from, where + " is never closed");
            if (at("/>")) {
                pos_ += 2;
                return name;
            }
            if (t_[pos_] == '>') {
                ++pos_;
                // Only this branch opens an element; "/>" returns without touching the stack, so
                // no end tag is expected for it.
                open_.push_back({name, from});
                return name;
            }
            if (pos_ == before) throw Broken(pos_, where + " has no space before " + excerpt(t_.substr(pos_), 20));
            attribute(where);
        }
    }
    void attribute(const std::string& where) {
        const std::string attr = shown(name(("an attribute of " + where).c_str()));
        skipSpace();
        if (pos_ >= t_.size() || t_[pos_] != '=')
            throw Broken(pos_, "attribute " + attr + " of " + where + " has no value");
        ++pos_;
        skipSpace();
        if (pos_ >= t_.size() || (t_[pos_] != '"' && t_[pos_] != '\''))
            throw Broken(pos_, "attribute " + attr + " of " + where + " has no quoted value");
        const char quote = t_[pos_];
        const std::size_t close = t_.find(quote, pos_ + 1);
        if (close == std::string_view::npos)
            throw Broken(pos_, "the value of attribute " + attr + " of " + where + " is never closed");
        // XML forbids '<' in a value. This also catches a forgotten closing quote, where the
        // search ran on to a quote in some later tag.
        if (t_.substr(pos_, close - pos_).find('<') != std::string_view::npos)
            throw Broken(pos_, "the value of attribute " + attr + " of " + where + " holds a '<'");
        pos_ = close + 1;
    }
    void endTag() {
        const std::size_t from = pos_;
        pos_ += 2;
        const std::string_view name = this->name("an end tag");
        skipSpace();
        if (pos_ >= t_.size() || t_[pos_] != '>') throw Broken(from, "the </" + shown(name) + "> tag is never closed");
        ++pos_;
        // There is always a last element here, as content calls this only while one is open. For
        // <g><path></g> it is path, and the message says that </g> closes <path>.
        const Open& top = open_.back();
        if (name != top.name)
            throw Broken(from, "</" + shown(name) + "> closes " + tag(top.name) + " of line " +
                                   std::to_string(lineAt(t_, top.at)));
        open_.pop_back();
    }
    // Checks the form only, not whether the name is known: for "&amp;" end stops at the ';' 4
    // characters on and pos_ moves 5. The limit of 40 keeps a stray '&' from swallowing a long run
    // of text.
    void reference() {
        const std::size_t from = pos_;
        std::size_t end = pos_ + 1;
        while (end < t_.size() && end - from < 40 && (nameChar(t_[end]) || t_[end] == '#')) ++end;
        if (end == from + 1 || end >= t_.size() || t_[end] != ';')
            throw Broken(from, "a '&' that starts no character reference");
        pos_ = end + 1;
    }
    // Everything inside the root, until its end tag.
    void content() {
        // Nesting lives on the stack rather than in recursion, so deep nesting does not use up the
        // call stack. The root's own end tag empties it and ends the loop.
        while (!open_.empty()) {
            if (pos_ >= t_.size()) {
                // Names the innermost element still open, with the line where it began, since the
                // end of the text says little about the cause.
                const Open& last = open_.back();
                throw Broken(pos_, "the text ends before " + tag(last.name) + " of line " +
                                       std::to_string(lineAt(t_, last.at)) + " is closed");
            }
            // The longer openings come before the bare '<', which would otherwise be read as a
            // start tag with no name.
            if (at("<!--")) skipPast("-->", "a comment");
            else if (at("<![CDATA[")) skipPast("]]>", "a CDATA section");
            else if (at("<?")) skipPast("?>", "a processing instruction");
            else if (at("</")) endTag();
            else if (t_[pos_] == '<') startTag();
            else if (t_[pos_] == '&') reference();
            else ++pos_;
        }
    }

    struct Open {
        std::string_view name;
        std::size_t at;
    };
    std::string_view t_;
    std::size_t pos_ = 0;
    std::vector<Open> open_;
};

}  // namespace

std::string svgDocumentError(std::string_view text) {
    try {
        Checker(text).document();
        return "";
    } catch (const Broken& b) {
        // Only Broken becomes a message; other exceptions, such as running out of memory, go on to
        // the caller.
        return "line " + std::to_string(lineAt(text, b.at)) + ": " + b.what();
    }
}

}  // namespace rt::sdl
