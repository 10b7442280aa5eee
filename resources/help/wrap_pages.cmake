# Copies one help page (INPUT) to OUTPUT with the places where a line may
# break inside Chinese prose marked for wxHtml, the engine of xchm.
#
# wxHtml breaks a line only at a space or before a picture: a Chinese
# sentence, which has no spaces, is one unbreakable word to it and runs off
# the right edge of the window. So between two characters where a line may
# break, the copy gets an empty picture 0 pixels wide and 1 high (wrap.gif,
# transparent, written by CMakeLists.txt). It shows in no reader, and
# browser-based readers, which break Chinese lines by themselves, lose
# nothing by it.
#
# A line may break before and after every Chinese character or full-width
# sign, except before a closing sign (，。、；：？！ and closing brackets and
# quotes) and after an opening one (opening brackets and quotes), and except
# on either side of ～, which joins the two ends of a range (0～9999.9Ω).
# Words and numbers in Latin letters stay whole. Tags, comments and entity
# references are copied unchanged, and so is the text of <head>, <title>,
# <pre>, <script> and <style>.
cmake_minimum_required(VERSION 3.25)

set(wrap_break "<img src=\"wrap.gif\" width=\"0\" height=\"1\" alt=\"\">")

# One character of the prose, as regular expressions over its UTF-8 bytes.
# Wide: U+3000 to U+FFFF (CJK signs, Han characters, full-width forms), all
# three bytes long with a lead byte from E3 to EF, and the curly quotes,
# ellipsis and dash that Chinese text uses.
string(ASCII 227 lead_first)
string(ASCII 239 lead_last)
string(ASCII 128 tail_first)
string(ASCII 191 tail_last)
set(tail "[${tail_first}-${tail_last}]")
set(wrap_wide "[${lead_first}-${lead_last}]${tail}${tail}|“|”|‘|’|…|—")
set(wrap_no_break_before "，|。|、|；|：|？|！|）|］|｝|〕|〗|】|》|〉|」|』|”|’|…|—|～|％|,|\\.|;|:|\\?|!|\\)|\\]|\\}|%")
set(wrap_no_break_after "（|［|｛|〔|〖|【|《|〈|「|『|“|‘|～|\\(|\\[|\\{")
# Stands for a break while the rules are applied; never occurs in a page.
string(ASCII 1 wrap_mark)

# Sets out_var to the text (between two tags) with its breaks marked.
function(wrap_text text out_var)
  set(m "${wrap_mark}")
  string(REGEX REPLACE "(${wrap_wide})" "${m}\\1${m}" text "${text}")
  string(REPLACE "${m}${m}" "${m}" text "${text}")
  string(REGEX REPLACE "${m}([ \t\r\n])" "\\1" text "${text}")
  string(REGEX REPLACE "([ \t\r\n])${m}" "\\1" text "${text}")
  string(REGEX REPLACE "${m}(${wrap_no_break_before})" "\\1" text "${text}")
  string(REGEX REPLACE "(${wrap_no_break_after})${m}" "\\1" text "${text}")
  # Next to a tag the line is left as the neighbouring text decides.
  string(LENGTH "${text}" length)
  if(length GREATER 0)
    string(SUBSTRING "${text}" 0 1 first)
    if("${first}" STREQUAL "${m}")
      string(SUBSTRING "${text}" 1 -1 text)
    endif()
  endif()
  string(LENGTH "${text}" length)
  if(length GREATER 0)
    math(EXPR last_at "${length} - 1")
    string(SUBSTRING "${text}" ${last_at} 1 last)
    if("${last}" STREQUAL "${m}")
      string(SUBSTRING "${text}" 0 ${last_at} text)
    endif()
  endif()
  string(REPLACE "${m}" "${wrap_break}" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Sets out_var to the page with the breaks of its prose marked.
function(wrap_page page out_var)
  set(out "")
  set(kept 0)  # how many elements whose text stays as it is are open
  while(NOT "${page}" STREQUAL "")
    string(FIND "${page}" "<" lt)
    if(lt EQUAL -1)
      string(LENGTH "${page}" lt)
    endif()
    string(SUBSTRING "${page}" 0 ${lt} text)
    string(SUBSTRING "${page}" ${lt} -1 page)
    if(kept EQUAL 0)
      wrap_text("${text}" text)
    endif()
    string(APPEND out "${text}")
    if("${page}" STREQUAL "")
      break()
    endif()

    string(FIND "${page}" "<!--" comment)
    if(comment EQUAL 0)
      set(closing "-->")
    else()
      set(closing ">")
    endif()
    string(FIND "${page}" "${closing}" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "${INPUT}: a tag or comment is not closed")
    endif()
    string(LENGTH "${closing}" closing_length)
    math(EXPR end "${end} + ${closing_length}")
    string(SUBSTRING "${page}" 0 ${end} tag)
    string(SUBSTRING "${page}" ${end} -1 page)
    string(APPEND out "${tag}")

    string(TOLOWER "${tag}" tag)
    if(tag MATCHES "^<(/?)(head|title|pre|script|style)[ \t\r\n>]")
      if(CMAKE_MATCH_1 STREQUAL "/")
        if(kept GREATER 0)
          math(EXPR kept "${kept} - 1")
        endif()
      else()
        math(EXPR kept "${kept} + 1")
      endif()
    endif()
  endwhile()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

file(READ "${INPUT}" page)
wrap_page("${page}" page)
file(WRITE "${OUTPUT}" "${page}")
