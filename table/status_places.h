// The places of the status line (row 1) that follow a text, computed from the texts of the
// program's language so that no text of it covers another: in Russian they are the columns
// 13, 20, 29, 32 and 60 the screens have always had.
#pragma once

namespace transport {

int MaximumMarkColumn();  // "(макс)": right after "Таблица N255"
int ProblemKindColumn();  // "Закрытая задача" / "Открытая задача": a blank after the mark
int RoutePromptColumn();  // "A1 - B1" while a cost is typed: a blank after the prompt
int EntryPromptColumn();  // "A1=" while a stock or a need is typed: two blanks after the prompt
int EndKeyColumn();       // "(any key)": a blank after the longest end message

}  // namespace transport
