#pragma once

#include <QString>

// A text of the Host upgrade job and its wizard: a translation id of the
// family "xvm.su." and its English text, built in for when no catalogue has
// the id.
struct TSuText
{
    const char* id;
    const char* english;
};

// The id's translation; without one, the English text as the program's
// catalogues keep it (keyed by source text, no context).
QString suText(const TSuText& text);
