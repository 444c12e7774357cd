// Rows grouped by category (教科): categories in the order of their first row, each with
// all its rows in list order, even when rows of other categories lie between them.

import { addToList } from "../../model";

export interface CategoryGroup<Row> {
  category: string;
  rows: Row[];
}

export function categoryGroups<Row extends { category: string }>(rows: readonly Row[]): CategoryGroup<Row>[] {
  const groups = new Map<string, Row[]>();
  for (const row of rows) addToList(groups, row.category, row);
  return [...groups].map(([category, members]) => ({ category, rows: members }));
}
