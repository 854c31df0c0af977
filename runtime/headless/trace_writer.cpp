/*
 * Builds one frame's trace as a single JSON object, appending piece by piece to one string.
 * traceLine fixes the order: frame, room, globals, instances, sounds, effects, events and, if
 * given, draws. Game fields and globals both travel as a FieldList through the same helper, so
 * they look alike in the trace. The result has no line end of its own.
 */
#include "runtime/headless/trace_writer.h"

#include "runtime/headless/json.h"
#include "runtime/sprite.h"

namespace rt::headless {

namespace {
// The name is copied without escaping, so it must be a literal that needs none.
void key(std::string& out, const char* name) {
    out += '"';
    out += name;
    out += "\":";
}

// Keeps the order in which the fields were added; a name added twice appears twice. An empty list
// gives {}.
void values(std::string& out, const FieldList& fields) {
    out += '{';
    bool firstField = true;
    for (const auto& [name, value] : fields) {
        if (!firstField) out += ',';
        firstField = false;
        appendString(out, name);
        out += ':';
        if (const double* d = std::get_if<double>(&value)) appendNumber(out, *d);
        else appendString(out, std::get<std::string>(value));
    }
    out += '}';
}

void instance(std::string& out, const Instance& i) {
    out += "{\"id\":";
    appendNumber(out, i.id());
    out += ",\"object\":";
    appendString(out, i.kindName());
    const std::pair<const char*, double> plain[] = {
        {"x", i.x},           {"y", i.y},         {"hspeed", i.hspeed()}, {"vspeed", i.vspeed()},
        {"xscale", i.xscale}, {"yscale", i.yscale}, {"angle", i.angle},   {"alpha", i.alpha},
        {"depth", double(i.depth)}};
    for (const auto& [name, v] : plain) {
        out += ',';
        key(out, name);
        appendNumber(out, v);
    }
    out += ',';
    key(out, "sprite");
    if (i.sprite) appendString(out, i.sprite->name);
    else out += "null";
    out += ',';
    key(out, "image");
    appendNumber(out, i.image);
    out += ',';
    key(out, "alarms");
    out += '{';
    bool firstAlarm = true;
    for (int n = 0; n < kAlarms; ++n) {
        // Disarmed alarms are left out, while a value of 0 is still written. If only alarm 2 is
        // set, the object has the single key "2".
        if (i.alarm(n) < 0) continue;
        if (!firstAlarm) out += ',';
        firstAlarm = false;
        // JSON keys must be strings, so the alarm number is written as text.
        appendString(out, std::to_string(n));
        out += ':';
        appendNumber(out, i.alarm(n));
    }
    out += "},";
    key(out, "fields");
    // An object that does not override traceFields adds nothing here and gets an empty object.
    FieldList fields;
    i.traceFields(fields);
    values(out, fields);
    out += '}';
}
}  // namespace

std::string traceLine(Program& program, const std::string* draws) {
    const World& w = program.world();
    std::string out;
    // Room for an ordinary line up front saves repeated growth; a longer line still grows the
    // string.
    out.reserve(4096);
    out += "{\"frame\":";
    appendNumber(out, double(w.frameNumber()));
    out += ",\"room\":";
    appendString(out, w.room());
    out += ",\"globals\":";
    FieldList globals;
    program.globals(globals);
    values(out, globals);
    out += ",\"instances\":[";
    bool firstInstance = true;
    for (const Instance* i : w.instances()) {
        if (!firstInstance) out += ',';
        firstInstance = false;
        instance(out, *i);
    }
    out += "],\"sounds\":[";
    const FrameLog& log = w.log();
    for (std::size_t k = 0; k < log.sounds.size(); ++k) {
        if (k) out += ',';
        const SoundCall& s = log.sounds[k];
        out += "{\"sound\":";
        appendString(out, s.sound);
        out += ",\"op\":";
        appendString(out, s.op == SoundCall::Op::Play ? "play" : s.op == SoundCall::Op::Loop ? "loop" : "stop");
        out += '}';
    }
    out += "],\"effects\":[";
    for (std::size_t k = 0; k < log.effects.size(); ++k) {
        if (k) out += ',';
        const EffectRequest& e = log.effects[k];
        out += "{\"kind\":";
        appendString(out, effectKindName(e.kind));
        out += ",\"size\":";
        appendString(out, effectSizeName(e.size));
        out += ",\"color\":";
        appendString(out, toHex(e.color));
        out += ",\"x\":";
        appendNumber(out, e.x);
        out += ",\"y\":";
        appendNumber(out, e.y);
        out += '}';
    }
    out += "],\"events\":[";
    for (std::size_t k = 0; k < log.events.size(); ++k) {
        if (k) out += ',';
        appendString(out, log.events[k]);
    }
    out += ']';
    // A null pointer leaves the key out, while an empty string gives an empty array. The text is
    // copied as it is, so it must already be JSON values separated by commas.
    if (draws) {
        out += ",\"draws\":[";
        out += *draws;
        out += ']';
    }
    out += '}';
    return out;
}

}  // namespace rt::headless
