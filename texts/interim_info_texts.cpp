/*
 * Supplies the opening record and closing braces that frame info texts.
 */
#include "texts/interim_info_texts.h"

#include "core/datafiles/data_files.h"

std::string f_InfoHeader(int kind)
{
    std::string block;
    f_ReadDataFileRecord(kind, 0, block);
    return block;
}

std::string f_InfoTrailer()
{
    return "}}";
}

