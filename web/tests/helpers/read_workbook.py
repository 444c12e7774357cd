"""Reads a written workbook back with openpyxl, an independent reader, and prints what it
found as JSON: the sheet names and, for each sheet, its cells (value, type, whether the
cell carries a style), merged ranges and column widths."""

import json
import sys

from openpyxl import load_workbook
from openpyxl.cell.cell import MergedCell
from openpyxl.utils import get_column_letter


def read_sheet(sheet):
    rows = []
    cells = []
    for row in sheet.iter_rows(min_row=1, max_row=sheet.max_row, max_col=sheet.max_column):
        rows.append([None if isinstance(cell, MergedCell) else cell.value for cell in row])
        for cell in row:
            if isinstance(cell, MergedCell) or cell.value is None:
                continue
            cells.append({
                "ref": cell.coordinate,
                "type": cell.data_type,
                "styled": cell.has_style and cell.style_id != 0,
                "format": cell.number_format,
            })
    return {
        "name": sheet.title,
        "rows": rows,
        "cells": cells,
        "merges": sorted(str(merged) for merged in sheet.merged_cells.ranges),
        "widths": widths(sheet),
    }


def widths(sheet):
    """Column letter -> width; one <col> entry may set the width of a run of columns."""
    found = {}
    for dimension in sheet.column_dimensions.values():
        for index in range(dimension.min, dimension.max + 1):
            found[get_column_letter(index)] = dimension.width
    return found


def main(path):
    workbook = load_workbook(path)
    json.dump({"sheets": [read_sheet(sheet) for sheet in workbook.worksheets]}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
