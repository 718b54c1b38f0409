#pragma once
// The page's list of the best sets of enzymes for the primer pairs it
// charts: rows of the enzyme-set table as the table writes them. Markup:
// <table class="enzyme-sets">, each row a <tr class="enzyme-set"> with
// data-forward-primer, data-reverse-primer, data-end and data-enzymes.

#include <string>
#include <vector>

struct PageEnzymeSets {
    std::string TableName;             // the table's file name
    std::vector<std::string> Columns;  // its column names
    // Cells of the rows shown, in the table's column order and row order.
    std::vector<std::vector<std::string>> Rows;
};

// Nothing without rows.
void AppendEnzymeSetSection(std::string& out, const PageEnzymeSets& sets);
