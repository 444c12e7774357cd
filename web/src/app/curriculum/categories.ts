// Rows grouped by category (教科): categories in the order of their first row, each with
// all its rows in list order, even when rows of other categories lie between them.

export interface CategoryGroup<Row> {
  category: string;
  rows: Row[];
}

export function categoryGroups<Row extends { category: string }>(rows: readonly Row[]): CategoryGroup<Row>[] {
  const groups = new Map<string, Row[]>();
  for (const row of rows) {
    const group = groups.get(row.category);
    if (group) group.push(row);
    else groups.set(row.category, [row]);
  }
  return [...groups].map(([category, members]) => ({ category, rows: members }));
}
