/*
 * Writes draw calls as JSON objects into one growing string, while passing each call on to another
 * canvas if there is one. Each recording method forwards first, then returns early while
 * particles_ is set, so particle drawing reaches the next canvas but leaves no record. Otherwise
 * open starts the object, field adds members and the method writes the closing brace.
 */
#include "runtime/headless/draw_recorder.h"

#include "runtime/headless/json.h"

namespace rt::headless {

void DrawRecorder::open(const char* op) {
    // The separator goes before every record but the first, so the list never ends in a comma.
    if (count_++) json_ += ',';
    json_ += "{\"op\":\"";
    json_ += op;
    json_ += '"';
}

namespace {
// Each member brings its own leading comma, which is valid only because open has already written
// the op member. An int such as the image index takes this overload, converted to double.
void field(std::string& out, const char* name, double v) {
    out += ",\"";
    out += name;
    out += "\":";
    appendNumber(out, v);
}
void field(std::string& out, const char* name, std::string_view v) {
    out += ",\"";
    out += name;
    out += "\":";
    appendString(out, v);
}
}  // namespace

void DrawRecorder::clear(Color background) {
    // Clearing is passed on but not recorded, so it doesn't count as a draw.
    if (next_) next_->clear(background);
}

void DrawRecorder::sprite(const Sprite& s, int image, double x, double y, double xscale,
                          double yscale, double angle, Color color, double alpha, Blend blend) {
    if (next_) next_->sprite(s, image, x, y, xscale, yscale, angle, color, alpha, blend);
    if (particles_) return;
    open("sprite");
    field(json_, "sprite", s.name);
    field(json_, "image", image);
    field(json_, "x", x);
    field(json_, "y", y);
    field(json_, "xscale", xscale);
    field(json_, "yscale", yscale);
    field(json_, "angle", angle);
    field(json_, "color", toHex(color));
    field(json_, "alpha", alpha);
    json_ += '}';
}

void DrawRecorder::text(std::string_view font, std::string_view text, double x, double y,
                        Color color, double alpha, HAlign align) {
    if (next_) next_->text(font, text, x, y, color, alpha, align);
    if (particles_) return;
    textRecord(font, text, x, y, color, alpha, align);
    json_ += '}';
}

void DrawRecorder::text(std::string_view font, std::string_view text, double x, double y, Color color,
                        double alpha, HAlign align, const TextOutline& outline) {
    // A width of 0 or less is handled as plain text, so the record has no outline member and
    // matches that of the other overload.
    if (outline.width <= 0) {
        // The parameter text hides the method's name, hence this->.
        this->text(font, text, x, y, color, alpha, align);
        return;
    }
    if (next_) next_->text(font, text, x, y, color, alpha, align, outline);
    if (particles_) return;
    textRecord(font, text, x, y, color, alpha, align);
    json_ += ",\"outline\":{\"width\":";
    // Written without field, because the first member of the nested object must have no comma
    // before it; the colour that follows needs one.
    appendNumber(json_, outline.width);
    field(json_, "color", toHex(outline.color));
    // The first brace closes the outline, the second the text record.
    json_ += "}}";
}

// The members of a text record that every text has; the caller closes it.
void DrawRecorder::textRecord(std::string_view font, std::string_view text, double x, double y, Color color,
                              double alpha, HAlign align) {
    open("text");
    field(json_, "font", font);
    field(json_, "text", text);
    field(json_, "x", x);
    field(json_, "y", y);
    field(json_, "color", toHex(color));
    field(json_, "alpha", alpha);
    field(json_, "halign", align == HAlign::Left ? "left" : align == HAlign::Center ? "center" : "right");
}

void DrawRecorder::rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
    if (next_) next_->rect(x1, y1, x2, y2, color, alpha);
    if (particles_) return;
    open("rect");
    field(json_, "x1", x1);
    field(json_, "y1", y1);
    field(json_, "x2", x2);
    field(json_, "y2", y2);
    field(json_, "color", toHex(color));
    field(json_, "alpha", alpha);
    json_ += '}';
}

}  // namespace rt::headless
