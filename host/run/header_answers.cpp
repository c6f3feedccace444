#include "host/run/header_answers.h"

#include <algorithm>

#include "util/replace_all.h"
#include "util/text.h"

namespace sptdc::host {

namespace {

// The form's answer that empties a field, and ends the SOAPBOX's lines.
const char kEmptyAnswer[] = ".";
const char kConfirm[] = "OK";

std::string TagOf(const HeaderField& field) { return field.fileTag ? field.fileTag : field.label; }

bool Names(const HeaderField& field, const std::string& key) {
  const std::string label = field.label;
  return text::EqualNoCase(key, TagOf(field)) || text::EqualNoCase(key, label) ||
         (field.key && text::EqualNoCase(key, field.key)) ||
         text::EqualNoCase(key, ReplaceAll(label, "-", "_"));
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

// The values a field takes, or empty when any text goes: a list's entries;
// for a field that opens with a fixed value and is written as answered
// (CATEGORY-MODE, the contest's mode), that value.
std::vector<std::string> AllowedValues(const HeaderField& field) {
  if (IsList(field.kind)) return field.entries;
  if (field.opening == Opening::kFixed && field.fileLine != 0 && !field.fileValue) return {field.fixed};
  return {};
}

// The lines of a value: a line break, or "\n" as a shell writes it on one
// line, starts a new one.
std::vector<std::string> Lines(const std::string& value) {
  const std::string text = ReplaceAll(ReplaceAll(value, "\r\n", "\n"), "\\n", "\n");
  std::vector<std::string> lines;
  for (std::size_t begin = 0;;) {
    const std::size_t end = text.find('\n', begin);
    lines.push_back(text.substr(begin, end - begin));
    if (end == std::string::npos) return lines;
    begin = end + 1;
  }
}

bool CheckValue(const HeaderField& field, std::string* value, std::string* error) {
  const std::string tag = TagOf(field);
  if (!field.takesAnswer) {
    *error = "--header " + tag + ": the header form only shows this field and keeps no answer";
    return false;
  }
  if (value->empty()) return true;
  const std::vector<std::string> allowed = AllowedValues(field);
  if (!allowed.empty()) {
    const auto entry = std::find_if(allowed.begin(), allowed.end(),
                                    [&](const std::string& e) { return text::EqualNoCase(e, *value); });
    if (entry == allowed.end()) {
      *error =
          "--header " + tag + "=" + *value + ": not a value of " + tag + ", which takes: " + Joined(allowed);
      return false;
    }
    *value = *entry;
    return true;
  }
  const std::vector<std::string> lines = Lines(*value);
  if (field.kind != ControlKind::kSoapBox) {
    if (lines.size() == 1) return true;
    *error = "--header " + tag + ": only SOAPBOX takes more than one line";
    return false;
  }
  // The form ends the SOAPBOX at a line "." and keeps the saved one at an
  // empty first line.
  if (std::find(lines.begin(), lines.end(), kEmptyAnswer) != lines.end() || lines.front().empty()) {
    *error = "--header " + tag + ": a SOAPBOX line may not be \".\", nor the first one empty";
    return false;
  }
  return true;
}

}  // namespace

bool ReadHeaderAnswer(const std::string& text, HeaderAnswer* answer, std::string* error) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    *error = "--header needs KEY=VALUE, not " + text;
    return false;
  }
  const std::string key = text.substr(0, equals);
  const std::vector<HeaderField>& fields = HeaderFields();
  const auto field =
      std::find_if(fields.begin(), fields.end(), [&](const HeaderField& f) { return Names(f, key); });
  if (field == fields.end()) {
    std::vector<std::string> tags;
    for (const HeaderField& f : fields) {
      if (f.takesAnswer) tags.push_back(TagOf(f));
    }
    *error = "--header " + key + ": no such header field; the fields: " + Joined(tags);
    return false;
  }
  answer->field = &*field;
  answer->value = text.substr(equals + 1);
  return CheckValue(*field, &answer->value, error);
}

std::string HeaderFormInput(const std::vector<HeaderAnswer>& answers) {
  std::string input;
  for (const HeaderField& field : HeaderFields()) {
    const auto given = std::find_if(answers.rbegin(), answers.rend(),
                                    [&](const HeaderAnswer& a) { return a.field == &field; });
    if (given == answers.rend()) {
      input += "\n";
    } else if (given->value.empty()) {
      input += std::string(kEmptyAnswer) + "\n";
    } else if (field.kind == ControlKind::kSoapBox) {
      for (const std::string& line : Lines(given->value)) input += line + "\n";
      input += std::string(kEmptyAnswer) + "\n";
    } else {
      input += given->value + "\n";
    }
  }
  return input + kConfirm + "\n";
}

}  // namespace sptdc::host
